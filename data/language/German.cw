OK
Abbrechen
Hinzufügen
Ändern
Standard
Übernehmen
Name
Datum
Heute
Morgen
Uhrzeit
Stunden
Minuten
Uhrzeit (hh:mm)
Datum
Datum
JANUAR
FEBRUAR
MÄRZ
APRIL
MAI
JUNI
JULI
AUGUST
SEPTEMBER
OKTOBER
NOVEMBER
DEZEMBER
Januar
Februar
März
April
Mai
Juni
Juli
August
September
Oktober
November
Dezember
So
Mo
Di
Mi
Do
Fr
Sa
Ton
Keine
Alarm
Applaus
Glocke
Vogel
Trommel
Horn
Sirene
Geburtstag
Feiertag
Bild
Champagner
Blumen
Schach
Herz
Geschenk
Katze
Durchsuchen...



Chimewell kann Ihnen zu jeder vollen Stunde die Uhrzeit ansagen.
Möchten Sie die sprechende Uhr einschalten?


Zeit für eine Erinnerung...
Zeit, Geschenke zu kaufen...
Morgen ist ein besonderer Tag...

ist der Feiertag
ist der Geburtstag von
Jahre alt
Bitte schließen Sie zuerst das geöffnete Chimewell-Fenster.
Stile
Stile (im klassischen Erscheinungsbild nicht verfügbar)
Einige Erinnerungen wurden fällig, während Chimewell nicht lief.
Möchten Sie sie jetzt sehen?
Für heute gibt es keine Feiertage weltweit anzuzeigen.
Einträge anzeigen
Eintrag hinzufügen
Erinnerung
Täglich
Geburtstag/Feiertag
Funktionen
Feiertage heute
Kalender anzeigen
PC herunterfahren
Hintergrundwechsler
Hilfe
Hilfethemen
Über
Einstellungen
Beenden
Erinnerung hinzufügen
Erinnerung bearbeiten
Ton abspielen
Titel
Details
Bitte geben Sie einen Titel ein.
Bitte geben Sie eine gültige Uhrzeit ein: Stunden von 00 bis 23 und Minuten von 00 bis 59.
Diese Uhrzeit ist bereits vorbei. Bitte wählen Sie eine spätere Uhrzeit.
Zu diesem Datum und dieser Uhrzeit gibt es bereits eine Erinnerung.
Täglichen Eintrag hinzufügen
Täglichen Eintrag bearbeiten
Geburtstag/Feiertag hinzufügen
Geburtstag/Feiertag bearbeiten
Bildvorschau
Bitte geben Sie einen Namen ein.
Dieser Name ist bereits in Ihrer Liste. Bitte geben Sie einen anderen Namen für den Geburtstag ein.
Dieser Name ist bereits in Ihrer Liste. Bitte geben Sie einen anderen Namen für den Feiertag ein.
Erinnerungen anzeigen
Alle Einträge
Gewähltes Datum
Ihre Liste enthält keine Einträge
Am gewählten Datum gibt es keine Einträge

Löschen
Möchten Sie diesen Eintrag wirklich löschen?
Tägliche Einträge anzeigen
Geburtstage/Feiertage anzeigen
Information
Sind Sie sicher?
Ich kann Sie an nichts erinnern, wenn Sie mich schließen!
Möchten Sie das Programm wirklich beenden?
Nicht mehr anzeigen
Über Chimewell
Version


Gruppen
Desktop-Kalender
Allgemein
Ton / Sprache
Einstellungen des Desktop-Kalenders
Grundeinstellungen
Farben
Schrift
Kalender auf dem Desktop anzeigen
Immer im Vordergrund
Jahr anzeigen
Monat anzeigen
Wochentage anzeigen
Monat/Jahr
Wochentage
Tage des Monats
Größe
Fett
Kursiv
Allgemeine Einstellungen
Stile
Tastenkürzel verwenden
Animation verwenden
Feiertage weltweit beim Start anzeigen
Beim Beenden nicht nachfragen
Bei Doppelklick auf das Symbol
Silber
Aqua
Schwarz
Marineblau
Blau
Benutzerdefiniert
Anfangsfarbe
Endfarbe
Schriftfarbe
Ton- und Spracheinstellungen
Sprache
Jede volle Stunde die Uhrzeit ansagen
Nur ansagen
von
bis
Uhr
Ton bei Geburtstag/Feiertag
Name
Die Animation kann die Fenster verlangsamen unter
Möchten Sie sie trotzdem verwenden?
Möchten Sie die Standardeinstellungen wiederherstellen?
Diese Tastenkürzel werden von einem anderen Programm verwendet und funktionieren in Chimewell nicht:
Beim Anmelden starten
Es wurde kein Infobereich gefunden, daher kann das Chimewell-Symbol nicht angezeigt werden. Die Tastenkürzel funktionieren weiterhin, und ein erneuter Start von Chimewell öffnet sein Menü.
Die Hilfe konnte nicht geöffnet werden: Es wurde kein Programm zum Anzeigen von Webseiten gefunden.








Dieses Bild kann nicht gelesen werden, daher bleibt das bisherige:
Computer herunterfahren
Computer neu starten
Abmelden
Aktion
Herunterfahren
Neustart
Abmelden
Jetzt ausführen
Der Computer konnte nicht heruntergefahren werden: Die Berechtigung wurde verweigert.
Der Computer konnte nicht neu gestartet werden: Die Berechtigung wurde verweigert.
Abmelden nicht möglich: Die Berechtigung wurde verweigert.
Sekunden
bis zum Herunterfahren des Computers!
bis zum Neustart des Computers!
bis zur Abmeldung des Benutzers!
Kalender
Heutige Feiertage weltweit
Land
Beim Start anzeigen
Zurück
Weiter
von
Verpasste Erinnerungen
Eintrag anzeigen
Typ
Datum/Uhrzeit
Titel
Liste der Hintergrundbilder
Desktop-Hintergrund
wechseln alle
Sekunden
Darstellung des Hintergrunds
Zentriert
Gekachelt
Gestreckt
Bilder hinzufügen
Liste leeren
Als Desktop-Hintergrund festlegen
Heute
Möchten Sie die Liste der Hintergrundbilder leeren?
Jahr


