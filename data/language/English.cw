Ok
Cancel
Add
Edit
Defaults
Apply
Name
Date
Today
Tomorrow
Time
Hours
Minutes
Time (hh:mm)
Date
Date
JANUARY
FEBRUARY
MARCH
APRIL
MAY
JUNE
JULY
AUGUST
SEPTEMBER
OCTOBER
NOVEMBER
DECEMBER
January
February
March
April
May
June
July
August
September
October
November
December
Su
Mo
Tu
We
Th
Fr
Sa
Sound
None
Alert
Applause
Bell
Bird
Drum
Horn
Siren
Birthday
Holiday
Image
Champagne
Flowers
Chess
Heart
Gift
Cat
Browse...



Chimewell can tell you the time at every full hour.
Do you want to switch the talking clock on?


It's time to remind you...
It's time to buy gifts...
Tomorrow is a special day...

is the holiday
is the birthday of
years old
Please close the open Chimewell window first.
Styles
Styles (not available in the classic look)
Some reminders came due while Chimewell was not running.
Do you want to see them now?
There are no world holidays to show for today.
Show Items
Add Item
Remind
Daily
Birthday/Holiday
Features
Today Holidays
Show Calendar
ShutDown PC
Wallpaper Changer
Help
Help Topics
About
Settings
Exit
Add Remind Item
Edit Remind Item
Play sound
Title
Details
Please enter a title.
Please enter a valid time: hours from 00 to 23 and minutes from 00 to 59.
This time has already passed. Please choose a later time.
There is already a reminder at this date and time.
Add Daily Item
Edit Daily Item
Add Birthday/Holiday Item
Edit Birthday/Holiday Item
Image preview
Please enter a name.
This name is already in your list. Please enter another name for the birthday.
This name is already in your list. Please enter another name for the holiday.
Show Remind Items
All items
Chosen date
There are no items in your list
There are no items on the chosen date

Delete
Do you really want to delete this item?
Show Daily Items
Show Birthday/Holiday Items
Information
Are you sure?
I can't remind you anything if you close me!
Do you really want to quit?
Don't show in future
About Chimewell
Version


Groups
DeskTop Calendar
General
Sound / Language
Desktop calendar settings
Main
Colors
Font
Show calendar on desktop
Stay on top
Show year
Show month
Show days of week
Month/Year
Days of week
Days of month
Size
Bold
Italic
General settings
Styles
Use hot keys
Use animation
Show world holidays at startup
Don't ask when exiting
When icon double click
Silver
Aqua
Black
Navy
Blue
Changed
Begin color
End color
Font color
Sound / Language settings
Language
Tell time every hour
Tell time only
from
to
o'clock
Sound when Birthday/Holiday
Name
Animation may make the windows slow on
Do you want to use it anyway?
Do you want to restore the default settings?
These hot keys are used by another program and do not work in Chimewell:
Start when I log in
No notification area was found, so the Chimewell icon cannot be shown. The hot keys still work, and starting Chimewell again opens its menu.
The help could not be opened: no program to show web pages was found.








This picture cannot be read, so the previous one is kept:
ShutDown Computer
Reboot Computer
Log Off
Action
ShutDown
Reboot
LogOFF
Do Now
The computer could not be shut down: permission was refused.
The computer could not be restarted: permission was refused.
Could not log off: permission was refused.
seconds
to ShutDown the computer!
to Reboot the computer!
to Log Off the user!
Calendar
The World Holidays Today
Country
Show at Startup
Prev
Next
of
Passed Reminders
Show Item
Type
Date/Time
Title
List of Wallpapers
Change
Desktop Wallpaper every
Seconds
Wallpaper style
Center
Tile
Stretch
Add Item(s)
Clear List
Set this Wallpaper to Desktop
Today
Do you want to clear the list of wallpapers?
Year


