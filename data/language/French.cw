OK
Annuler
Ajouter
Modifier
Par défaut
Appliquer
Nom
Date
Aujourd'hui
Demain
Heure
Heures
Minutes
Heure (hh:mm)
Date
Date
JANVIER
FÉVRIER
MARS
AVRIL
MAI
JUIN
JUILLET
AOÛT
SEPTEMBRE
OCTOBRE
NOVEMBRE
DÉCEMBRE
janvier
février
mars
avril
mai
juin
juillet
août
septembre
octobre
novembre
décembre
Di
Lu
Ma
Me
Je
Ve
Sa
Son
Aucun
Alerte
Applaudissements
Cloche
Oiseau
Tambour
Klaxon
Sirène
Anniversaire
Fête
Image
Champagne
Fleurs
Échecs
Cœur
Cadeau
Chat
Parcourir...



Chimewell peut vous annoncer l'heure à chaque heure pile.
Voulez-vous activer l'horloge parlante ?


Il est temps de vous rappeler...
Il est temps d'acheter des cadeaux...
Demain est un jour spécial...

on célèbre
c'est l'anniversaire de
ans
Veuillez d'abord fermer la fenêtre de Chimewell ouverte.
Styles
Styles (non disponibles avec l'apparence classique)
Des rappels sont arrivés à échéance pendant que Chimewell n'était pas lancé.
Voulez-vous les voir maintenant ?
Aucune fête du monde à afficher pour aujourd'hui.
Afficher les éléments
Ajouter un élément
Rappel
Quotidien
Anniversaire/Fête
Fonctions
Fêtes du jour
Afficher le calendrier
Éteindre le PC
Changeur de fond d'écran
Aide
Rubriques d'aide
À propos
Paramètres
Quitter
Ajouter un rappel
Modifier le rappel
Jouer un son
Titre
Détails
Veuillez saisir un titre.
Veuillez saisir une heure valide : heures de 00 à 23 et minutes de 00 à 59.
Cette heure est déjà passée. Veuillez choisir une heure plus tardive.
Il existe déjà un rappel à cette date et à cette heure.
Ajouter un élément quotidien
Modifier l'élément quotidien
Ajouter un anniversaire/une fête
Modifier l'anniversaire/la fête
Aperçu de l'image
Veuillez saisir un nom.
Ce nom figure déjà dans votre liste. Veuillez saisir un autre nom pour l'anniversaire.
Ce nom figure déjà dans votre liste. Veuillez saisir un autre nom pour la fête.
Afficher les rappels
Tous les éléments
Date choisie
Votre liste ne contient aucun élément
Aucun élément à la date choisie

Supprimer
Voulez-vous vraiment supprimer cet élément ?
Afficher les éléments quotidiens
Afficher les anniversaires/fêtes
Information
Êtes-vous sûr ?
Je ne peux rien vous rappeler si vous me fermez !
Voulez-vous vraiment quitter ?
Ne plus afficher
À propos de Chimewell
Version


Groupes
Calendrier de bureau
Général
Son / Langue
Paramètres du calendrier de bureau
Options principales
Couleurs
Police
Afficher le calendrier sur le bureau
Toujours au premier plan
Afficher l'année
Afficher le mois
Afficher les jours de la semaine
Mois/Année
Jours de la semaine
Jours du mois
Taille
Gras
Italique
Paramètres généraux
Styles
Utiliser les raccourcis clavier
Utiliser l'animation
Afficher les fêtes du monde au démarrage
Ne pas demander en quittant
Double-clic sur l'icône
Argent
Aqua
Noir
Marine
Bleu
Personnalisé
Couleur de début
Couleur de fin
Couleur du texte
Paramètres du son et de la langue
Langue
Annoncer l'heure toutes les heures
Annoncer seulement
de
à
heures
Son pour anniversaire/fête
Nom
L'animation peut ralentir les fenêtres sous
Voulez-vous l'utiliser quand même ?
Voulez-vous rétablir les paramètres par défaut ?
Ces raccourcis clavier sont utilisés par un autre programme et ne fonctionnent pas dans Chimewell :
Démarrer à l'ouverture de session
Aucune zone de notification n'a été trouvée : l'icône de Chimewell ne peut pas être affichée. Les raccourcis clavier fonctionnent toujours, et relancer Chimewell ouvre son menu.
L'aide n'a pas pu être ouverte : aucun programme pour afficher les pages web n'a été trouvé.








Cette image ne peut pas être lue, la précédente est conservée :
Arrêter l'ordinateur
Redémarrer l'ordinateur
Fermer la session
Action
Arrêt
Redémarrage
Déconnexion
Exécuter maintenant
Impossible d'arrêter l'ordinateur : l'autorisation a été refusée.
Impossible de redémarrer l'ordinateur : l'autorisation a été refusée.
Impossible de fermer la session : l'autorisation a été refusée.
secondes
avant l'arrêt de l'ordinateur !
avant le redémarrage de l'ordinateur !
avant la déconnexion de l'utilisateur !
Calendrier
Fêtes du monde aujourd'hui
Pays
Afficher au démarrage
Précédent
Suivant
sur
Rappels manqués
Afficher l'élément
Type
Date/Heure
Titre
Liste des fonds d'écran
Changer
le fond d'écran toutes les
Secondes
Style du fond d'écran
Centré
Mosaïque
Étiré
Ajouter des images
Vider la liste
Appliquer ce fond d'écran
Aujourd'hui
Voulez-vous vider la liste des fonds d'écran ?
Année


