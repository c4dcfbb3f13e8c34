<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, otherwise &quot;LTR&quot;.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>daytab::CalendarFile</name>
    <message>
        <source>Cannot save the calendar file &quot;%1&quot;.
%2</source>
        <translation>Impossible d’enregistrer le fichier de calendrier « %1 ».
%2</translation>
    </message>
    <message>
        <source>Cannot read the calendar file &quot;%1&quot;.
%2</source>
        <translation>Impossible de lire le fichier de calendrier « %1 ».
%2</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Correct the file in a text editor, or use Save to replace it with the settings the window shows now.</source>
        <translation>Corrigez le fichier dans un éditeur de texte, ou utilisez « Sauver » pour le remplacer par les réglages affichés dans la fenêtre.</translation>
    </message>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>Ce fichier n’existe pas encore. Utilisez « Sauver » pour le créer.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>Un dossier de ce nom se trouve à l’emplacement du fichier. Renommez ou supprimez ce dossier, puis réessayez.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>Vous n’avez pas le droit de lire ce fichier. Donnez-vous le droit de lecture sur ce fichier (ou demandez-le à la personne qui gère cet ordinateur), puis réessayez.</translation>
    </message>
    <message>
        <source>The file could not be opened. Check that its disk is still available, then try again.</source>
        <translation>Le fichier n’a pas pu être ouvert. Vérifiez que son disque est toujours disponible, puis réessayez.</translation>
    </message>
    <message>
        <source>The file could not be read to its end. Check that its disk is still available, then try again.</source>
        <translation>Le fichier n’a pas pu être lu jusqu’au bout. Vérifiez que son disque est toujours disponible, puis réessayez.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>Le fichier est incomplet : il se termine avant la ligne %1.</translation>
    </message>
    <message>
        <source>The file is too large to be a calendar file: line %1 does not start within its first %2 bytes.</source>
        <translation>Le fichier est trop gros pour être un fichier de calendrier : la ligne %1 ne commence pas dans ses %2 premiers octets.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 (for %2) must say &quot;true&quot; or &quot;false&quot;.</source>
        <translation>Le fichier est endommagé : la ligne %1 (pour %2) doit indiquer « true » ou « false ».</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 must hold the number of holidays, from 0 to %2.</source>
        <translation>Le fichier est endommagé : la ligne %1 doit contenir le nombre de jours fériés, de 0 à %2.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 does not hold a real date in the form month/day/year.</source>
        <translation>Le fichier est endommagé : la ligne %1 ne contient pas de date réelle au format mois/jour/année.</translation>
    </message>
    <message>
        <source>All seven days of the week are marked as weekend days; at least one must be a working day.</source>
        <translation>Les sept jours de la semaine sont marqués comme jours de week-end ; au moins un doit être un jour ouvré.</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then save again.</source>
        <translation>Vous ne pouvez pas écrire dans le dossier du programme, et aucun dossier pour vos propres fichiers n’est connu (la variable d’environnement HOME manque peut-être). Lancez le programme depuis votre propre compte, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then save again.</source>
        <translation>Un dossier de ce nom se trouve à l’emplacement du fichier. Renommez ou supprimez ce dossier, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then save again.</source>
        <translation>Le fichier est protégé en écriture et n’a pas été modifié. Retirez la protection en écriture, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then save again.</source>
        <translation>Son dossier « %1 » n’a pas pu être créé, rien n’a donc été enregistré. Vérifiez que vous pouvez le créer et qu’aucun fichier ne se trouve à sa place, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>The file may now be incomplete; save again once the problem is solved.</source>
        <translation>Le fichier est peut-être incomplet maintenant ; enregistrez à nouveau une fois le problème résolu.</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>Le fichier n’a pas été modifié.</translation>
    </message>
    <message>
        <source>The file could not be created in the folder &quot;%1&quot;. Check that you may write to that folder and that its disk is available, then save again.</source>
        <translation>Le fichier n’a pas pu être créé dans le dossier « %1 ». Vérifiez que vous pouvez écrire dans ce dossier et que son disque est disponible, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Not all of the settings could be written; the disk may be full. %1</source>
        <translation>Tous les réglages n’ont pas pu être écrits ; le disque est peut-être plein. %1</translation>
    </message>
    <message>
        <source>The settings could not be stored on the disk; it may be full. %1</source>
        <translation>Les réglages n’ont pas pu être stockés sur le disque ; il est peut-être plein. %1</translation>
    </message>
</context>
<context>
    <name>daytab::DateText</name>
    <message>
        <source>MMM yyyy</source>
        <extracomment>The month title above the month view, as a date format: MMM is the abbreviated name of the month, MMMM its full name, M its number and yyyy the year; text in single quotes is shown as it stands. The title must fit in about 170 pixels.</extracomment>
        <translation>MMM yyyy</translation>
    </message>
</context>
<context>
    <name>daytab::F_Calendar</name>
    <message>
        <source>DAYTAB</source>
        <translation>DAYTAB</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>Month/Year</source>
        <translation>Mois/Année</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Vue du mois</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marquer comme</translation>
    </message>
    <message>
        <source>Working Day</source>
        <translation>Jour ouvré</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <translation>Jour chômé</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <translation>Affiché comme jour ouvré</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>Affiché comme jour chômé</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <translation>Calcul des jours ouvrés</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>Nombre de jours ouvrés</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <translation>j. ouvrés</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>Date obtenue</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <translation>Impossible d’ajouter d’autres jours fériés.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
</TS>
