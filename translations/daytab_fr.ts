<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CountWorkingDaysDialog</name>
    <message>
        <source>Count Working Days</source>
        <extracomment>Title of the dialog that counts the working days between two dates.</extracomment>
        <translation>Compter les jours ouvrés</translation>
    </message>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days in the dialog.</extracomment>
        <translation>Jours ouvrés comptés</translation>
    </message>
    <message>
        <source>C&amp;ount</source>
        <extracomment>Button of the dialog: counts the working days between the two dates.</extracomment>
        <translation>C&amp;ompter</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <extracomment>The first of the two dates to count between; &amp; marks the key (Alt+F).</extracomment>
        <translation>&amp;Du&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <extracomment>The second of the two dates to count between; &amp; marks the key (Alt+T).</extracomment>
        <translation>&amp;Au&#xa0;:</translation>
    </message>
</context>
<context>
    <name>MonthViewAccessible</name>
    <message>
        <source>No date</source>
        <extracomment>What a screen reader says for an empty cell of the month view.</extracomment>
        <translation>Aucune date</translation>
    </message>
    <message>
        <source>non-working day</source>
        <extracomment>What a screen reader says after a weekday&apos;s name or a date: whether it is a working day. Lower case, as it follows the name.</extracomment>
        <translation>jour chômé</translation>
    </message>
    <message>
        <source>working day</source>
        <translation>jour ouvré</translation>
    </message>
    <message>
        <source>working day, other month</source>
        <translation>jour ouvré, autre mois</translation>
    </message>
    <message>
        <source>non-working day, other month</source>
        <translation>jour chômé, autre mois</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>What a screen reader says of a holiday with a name, after its date: %1 whether it is a working day, %2 the name (&quot;non-working day; Christmas Day&quot;, &quot;non-working day; Easter Monday (public holiday, DE-BY)&quot;).</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader is told of a day just marked: its date (or weekday) and its description, &quot;Friday, January 1, 2027: non-working day&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, today</source>
        <extracomment>What a screen reader says of today&apos;s cell after its description: &quot;working day, today&quot;. Lower case, as it follows the description.</extracomment>
        <translation>%1, aujourd’hui</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, otherwise &quot;LTR&quot;.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>daytab::CalculatorMarks</name>
    <message>
        <source>Not a date. Type a date such as %1.</source>
        <translation>Ce n’est pas une date. Saisissez une date comme %1.</translation>
    </message>
    <message>
        <source>The number of working days must lie from %1 to %2.</source>
        <translation>Le nombre de jours ouvrés doit être compris entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>daytab::CommandLine</name>
    <message>
        <source>Print the date N working days after each DATE, or after each date read from standard input, one a line, when no DATE is given.</source>
        <translation>Affiche la date située N jours ouvrés après chaque DATE, ou, si aucune DATE n’est donnée, après chaque date lue sur l’entrée standard, une par ligne.</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The name of --add&apos;s and --subtract&apos;s value in --help: a count of working days.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Print the number of working days after FROM up to and including TO (negative when TO lies before FROM).</source>
        <translation>Affiche le nombre de jours ouvrés après FROM jusqu’à TO inclus (négatif si TO précède FROM).</translation>
    </message>
    <message>
        <source>Read the weekend days and holidays from FILE instead of the file the window&apos;s Read reads.</source>
        <translation>Lit les jours de week-end et les jours fériés dans FILE au lieu du fichier que lit «&#xa0;Charger&#xa0;» dans la fenêtre.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of an option&apos;s value in --help: a file&apos;s name.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Print dates in the locale&apos;s short form instead of YYYY-MM-DD.</source>
        <translation>Affiche les dates sous la forme courte des paramètres régionaux au lieu de YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>DATE...</source>
        <extracomment>The arguments&apos; name in --help: one date or more.</extracomment>
        <translation>DATE...</translation>
    </message>
    <message>
        <source>[DATE...]</source>
        <translation>[DATE...]</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>Quotation marks around a date, a number or a file&apos;s name that was given on the command line.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is not a date; give it as YYYY-MM-DD or in your locale&apos;s short form, such as %2.</source>
        <translation>%1 n’est pas une date&#xa0;; indiquez-la sous la forme YYYY-MM-DD ou sous la forme courte de vos paramètres régionaux, par exemple %2.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file.</source>
        <translation>--settings demande un nom de fichier.</translation>
    </message>
    <message numerus="yes">
        <source>--count needs two dates, FROM and TO, not %Ln.</source>
        <translation>
            <numerusform>--count demande deux dates, FROM et TO, et non %Ln.</numerusform>
            <numerusform>--count demande deux dates, FROM et TO, et non %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>The count %1 is not a number from -32768 to 32767.</source>
        <translation>La valeur %1 n’est pas un nombre compris entre -32768 et 32767.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and no holidays.</source>
        <translation>Pas de fichier de réglages %1&#xa0;; le calcul se fait avec un week-end le samedi et le dimanche, sans jours fériés.</translation>
    </message>
    <message>
        <source>Cannot write the answers to standard output.</source>
        <translation>Impossible d’écrire les réponses sur la sortie standard.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>A line of standard input, by its number, and what is wrong with it.</extracomment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Add the holidays of the iCalendar file FILE to the settings file, as the window&apos;s Save writes it.</source>
        <translation>Ajoute les jours fériés du fichier iCalendar FILE au fichier de réglages, tel que l’écrit «&#xa0;Enregistrer&#xa0;» dans la fenêtre.</translation>
    </message>
    <message>
        <source>A-B</source>
        <extracomment>The name of --years&apos; value in --help: two years, the first and the last.</extracomment>
        <translation>A-B</translation>
    </message>
    <message>
        <source>Write the holidays of the settings file to the iCalendar file FILE.</source>
        <translation>Écrit les jours fériés du fichier de réglages dans le fichier iCalendar FILE.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off and no holidays.</source>
        <translation>Pas de fichier de réglages %1&#xa0;; on part d’un week-end le samedi et le dimanche, sans jours fériés.</translation>
    </message>
    <message>
        <source>Print the date N working days before each DATE, or before each date read from standard input, one a line, when no DATE is given.</source>
        <translation>Affiche la date située N jours ouvrés avant chaque DATE, ou, si aucune DATE n’est donnée, avant chaque date lue sur l’entrée standard, une par ligne.</translation>
    </message>
    <message>
        <source>The start dates for --add and --subtract, or FROM and TO for --count.</source>
        <translation>Les dates de départ de --add et --subtract, ou FROM et TO pour --count.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 est indiqué plus d’une fois.</translation>
    </message>
    <message>
        <source>%1 needs the name of one file.</source>
        <translation>%1 demande un seul nom de fichier.</translation>
    </message>
    <message>
        <source>%1 takes no dates: %2.</source>
        <translation>%1 n’accepte pas de dates&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together. Only one of %3 can be given.</source>
        <translation>%1 et %2 ne peuvent pas être utilisées ensemble. Une seule des options %3 peut être donnée.</translation>
    </message>
    <message>
        <source>%1 belongs to no option. Give --add N or --count FROM TO before the dates, or --import FILE or --export FILE.</source>
        <translation>%1 n’appartient à aucune option. Donnez --add N ou --count FROM TO avant les dates, ou --import FILE ou --export FILE.</translation>
    </message>
    <message>
        <source>%1 is no option. A date that starts with &quot;-&quot; must follow &quot;--&quot;, as in: %2 --add 5 -- %3</source>
        <translation>%1 n’est pas une option. Une date qui commence par «&#xa0;-&#xa0;» doit suivre «&#xa0;--&#xa0;», par exemple&#xa0;: %2 --add 5 -- %3</translation>
    </message>
    <message>
        <source>line %1 is too long: a line may hold at most %2 bytes.</source>
        <translation>la ligne %1 est trop longue&#xa0;: une ligne peut contenir au plus %2 octets.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --add counts forward, from the first working day on or after each date. To count back, use --subtract.</source>
        <translation>Le nombre %1 est compté comme 0&#xa0;: --add compte en avant, à partir du premier jour ouvré qui tombe le jour même ou après chaque date. Pour compter en arrière, utilisez --subtract.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --subtract counts back, from the last working day on or before each date. To count forward, use --add.</source>
        <translation>Le nombre %1 est compté comme 0&#xa0;: --subtract compte en arrière, à partir du dernier jour ouvré qui tombe le jour même ou avant chaque date. Pour compter en avant, utilisez --add.</translation>
    </message>
    <message>
        <source>The date that lies N working days after each DATE, one a line.  A DATE on a weekend day or a holiday counts from the first working day after it; a count of 0 or less answers with that working day.  N is read as the window&apos;s count box reads it (the number at its start, a fraction cut off) and must lie from -32768 to 32767.</source>
        <translation>La date située N jours ouvrés après chaque DATE, une par ligne.  Une DATE tombant un jour de week-end ou un jour férié compte à partir du premier jour ouvré qui suit&#xa0;; un nombre de 0 ou moins donne ce jour ouvré.  N est lu comme le lit la case du nombre dans la fenêtre (le nombre à son début, sans la partie décimale) et doit être compris entre -32768 et 32767.</translation>
    </message>
    <message>
        <source>The date that lies N working days before each DATE, the mirror of --add: a DATE on a weekend day or a holiday counts from the last working day before it.</source>
        <translation>La date située N jours ouvrés avant chaque DATE, l’inverse de --add&#xa0;: une DATE tombant un jour de week-end ou un jour férié compte à partir du dernier jour ouvré qui la précède.</translation>
    </message>
    <message>
        <source>Writes the holidays as an iCalendar file, one whole-day event each.</source>
        <translation>Écrit les jours fériés dans un fichier iCalendar, un événement d’une journée entière pour chacun.</translation>
    </message>
    <message>
        <source>The number of working days after FROM up to and including TO; FROM itself is never counted.  Spreadsheet NETWORKDAYS counts FROM as well, and numpy&apos;s busday_count counts FROM but not TO, so their numbers can differ from this one by one.</source>
        <translation>Le nombre de jours ouvrés après FROM jusqu’à TO inclus&#xa0;; FROM lui-même n’est jamais compté.  NB.JOURS.OUVRES des tableurs compte aussi FROM, et busday_count de numpy compte FROM mais pas TO&#xa0;; leurs nombres peuvent donc différer de celui-ci d’une unité.</translation>
    </message>
    <message>
        <source>Answers the working-day calculator in the terminal, with the weekend days and holidays of the settings file.</source>
        <translation>Répond dans le terminal à la question du calcul des jours ouvrés, avec les jours de week-end et les jours fériés du fichier de réglages.</translation>
    </message>
    <message>
        <source>Dates are read as YYYY-MM-DD or in any form the window&apos;s start box reads in your locale.</source>
        <translation>Les dates sont lues sous la forme YYYY-MM-DD ou sous toute forme que la case de départ de la fenêtre lit dans vos paramètres régionaux.</translation>
    </message>
    <message>
        <source>A date that starts with &quot;-&quot; goes after &quot;--&quot;.</source>
        <translation>Une date qui commence par «&#xa0;-&#xa0;» se place après «&#xa0;--&#xa0;».</translation>
    </message>
    <message>
        <source>Without DATE, --add and --subtract read the dates from standard input and write one line for each line read: the answer, or an empty line when there is none, with the reason and the line&apos;s number on standard error.</source>
        <translation>Sans DATE, --add et --subtract lisent les dates sur l’entrée standard et écrivent une ligne pour chaque ligne lue&#xa0;: la réponse, ou une ligne vide s’il n’y en a pas, avec la raison et le numéro de la ligne sur la sortie d’erreur standard.</translation>
    </message>
    <message>
        <source>Without --settings the program reads the file the window&apos;s Read reads; when there is none it counts with Saturday and Sunday off and no holidays, and says so on standard error.</source>
        <translation>Sans --settings, le programme lit le fichier que lit «&#xa0;Charger&#xa0;» dans la fenêtre&#xa0;; s’il n’y en a pas, il compte avec le samedi et le dimanche chômés et sans jours fériés, et le signale sur la sortie d’erreur standard.</translation>
    </message>
    <message>
        <source>Without options the program opens its window; given only the name of an .ics file, it opens the window and imports the file&apos;s holidays there.</source>
        <translation>Sans option, le programme ouvre sa fenêtre&#xa0;; avec le seul nom d’un fichier .ics, il ouvre la fenêtre et y importe les jours fériés du fichier.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every question was answered, 1 when the settings file cannot be read or a line of standard input got no answer, 2 for a wrong use of the options.</source>
        <translation>Code de retour&#xa0;: 0 si chaque question a reçu une réponse, 1 si le fichier de réglages ne peut pas être lu ou si une ligne de l’entrée standard n’a pas reçu de réponse, 2 en cas de mauvais usage des options.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie before %2.</source>
        <translation>%1 n’a pas de réponse&#xa0;: elle tomberait avant le %2.</translation>
    </message>
    <message>
        <source>Adds the holidays of an iCalendar file to the settings file, all of them or none, and says how many were added, already listed or skipped.  Only the days in the years A to B count, or in this year and the next, of single events and repeating ones alike; the days outside are counted apart.  --years all takes every year the file&apos;s dates reach, a repeating event without an end up to 2050.  Properties that carry no dates and cannot be read (such as an empty DESCRIPTION) are left out and counted; a damaged date refuses the file and names its line.</source>
        <translation>Ajoute les jours fériés d’un fichier iCalendar au fichier de réglages, tous ou aucun, et indique combien ont été ajoutés, figuraient déjà dans la liste ou ont été ignorés.  Seuls comptent les jours des années A à B, ou de cette année et de la suivante, pour les événements uniques comme pour les répétitifs&#xa0;; les jours en dehors sont comptés à part.  --years all prend toutes les années qu’atteignent les dates du fichier, un événement répétitif sans fin jusqu’en 2050.  Les propriétés sans date illisibles (comme une DESCRIPTION vide) sont laissées de côté et comptées&#xa0;; une date endommagée fait refuser le fichier et sa ligne est indiquée.</translation>
    </message>
    <message>
        <source>The years %1 are in the wrong order: give the first year first, as in %2-%3.</source>
        <translation>Les années %1 sont dans le mauvais ordre&#xa0;: donnez d’abord la première année, par exemple %2-%3.</translation>
    </message>
    <message>
        <source>It has no entry %1: it is not this program&apos;s window library.</source>
        <translation>Il n’a pas de point d’entrée %1&#xa0;: ce n’est pas la bibliothèque de fenêtre de ce programme.</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 could not be loaded.
%2</source>
        <translation>Impossible d’ouvrir la fenêtre&#xa0;: sa bibliothèque %1 n’a pas pu être chargée.
%2</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 is missing. It was looked for as %2. Install the program again, or copy the library beside the program.</source>
        <translation>Impossible d’ouvrir la fenêtre&#xa0;: sa bibliothèque %1 est introuvable. Elle a été cherchée sous %2. Réinstallez le programme ou copiez la bibliothèque à côté du programme.</translation>
    </message>
    <message>
        <source>%1 lies outside the calendar, which runs from %2 to %3.</source>
        <translation>%1 est en dehors du calendrier, qui va du %2 au %3.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie after %2.</source>
        <translation>%1 n’a pas de réponse&#xa0;: elle tomberait après le %2.</translation>
    </message>
    <message>
        <source>Count the public holidays of the region CODE (such as DE-BY) instead of the settings file&apos;s region; none counts none.</source>
        <translation>Compte les jours fériés de la région CODE (par exemple DE-BY) au lieu de la région du fichier de réglages&#xa0;; none n’en compte aucun.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Write the region CODE into the settings file, as the window&apos;s Save writes it; none removes it.</source>
        <translation>Écrit la région CODE dans le fichier de réglages, comme le fait «&#xa0;Enregistrer&#xa0;» dans la fenêtre&#xa0;; none la retire.</translation>
    </message>
    <message>
        <source>List the regions whose public holidays are built in: the code, the name and the years with data.</source>
        <translation>Liste les régions dont les jours fériés sont intégrés&#xa0;: le code, le nom et les années couvertes.</translation>
    </message>
    <message>
        <source>--region does not go with %1.</source>
        <translation>--region ne s’emploie pas avec %1.</translation>
    </message>
    <message>
        <source>There are no public holidays for the region %1; give a code that --regions lists, such as DE-BY, or none.</source>
        <translation>Il n’y a pas de jours fériés pour la région %1&#xa0;; indiquez un code que liste --regions, par exemple DE-BY, ou none.</translation>
    </message>
    <message>
        <source>%1 is not a date: %2 is a %3, not a %4.</source>
        <translation>%1 n’est pas une date&#xa0;: le %2 est un %3, pas un %4.</translation>
    </message>
    <message>
        <source>Remove the holidays before DATE from the settings file, as the window&apos;s Save writes it, and say how many were removed.</source>
        <translation>Retire du fichier de réglages les jours fériés antérieurs à DATE, comme le fait «&#xa0;Enregistrer&#xa0;» dans la fenêtre, et indique combien ont été retirés.</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Removes every holiday before DATE, saves the settings file and says how many were removed.</source>
        <translation>Retire tous les jours fériés antérieurs à DATE, enregistre le fichier de réglages et indique combien ont été retirés.</translation>
    </message>
    <message>
        <source>--import names each date it adds after the SUMMARY of its events (a date already listed keeps its own name) and then lists the dates added as --list does; --export writes each holiday&apos;s name as its event&apos;s SUMMARY.</source>
        <translation>--import nomme chaque date ajoutée d’après le SUMMARY de ses événements (une date déjà dans la liste garde son propre nom), puis liste les dates ajoutées comme --list&#xa0;; --export écrit le nom de chaque jour férié comme SUMMARY de son événement.</translation>
    </message>
    <message>
        <source>Nothing to do: give --add N or --count FROM TO, --import FILE or --export FILE, --list or --remove-before DATE.</source>
        <translation>Rien à faire&#xa0;: indiquez --add N ou --count FROM TO, --import FILE ou --export FILE, --list ou --remove-before DATE.</translation>
    </message>
    <message>
        <source>Holidays removed: %1, still listed: %2</source>
        <translation>Jours fériés retirés&#xa0;: %1, encore dans la liste&#xa0;: %2</translation>
    </message>
    <message>
        <source>Print the holidays of the settings file, one a line: the date as YYYY-MM-DD, a tab, the weekday in English, a tab and the name; then the working days, each with a fourth field &quot;working&quot;.</source>
        <translation>Affiche les jours fériés du fichier de réglages, un par ligne&#xa0;: la date au format AAAA-MM-JJ, une tabulation, le jour de la semaine en anglais, une tabulation et le nom&#xa0;; puis les jours ouvrés, chacun avec un quatrième champ «&#xa0;working&#xa0;».</translation>
    </message>
    <message>
        <source>Make DATE a working day in the settings file, as the window&apos;s Working Day does: a weekend date or a public holiday becomes a working date.</source>
        <translation>Fait de DATE un jour ouvré dans le fichier de réglages, comme «&#xa0;Jour ouvré&#xa0;» dans la fenêtre&#xa0;: un jour de week-end ou un jour férié devient un jour ouvré.</translation>
    </message>
    <message>
        <source>Make DATE a non-working day in the settings file, as the window&apos;s Non-Working Day does: a working date is taken off its list.</source>
        <translation>Fait de DATE un jour chômé dans le fichier de réglages, comme «&#xa0;Jour chômé&#xa0;» dans la fenêtre&#xa0;: un jour ouvré est retiré de sa liste.</translation>
    </message>
    <message>
        <source>Prints the holidays, one a line: YYYY-MM-DD, a tab, the weekday in English, a tab and the holiday&apos;s name (empty when it has none).  Prints nothing when there are none.  The working days (weekend dates and public holidays that are worked) follow on lines of their own with a fourth field, &quot;working&quot;: 2026-02-14, Saturday, the name (&quot;Make-up day (CN)&quot; for a region&apos;s, empty for your own) and &quot;working&quot;, separated by tabs.</source>
        <translation>Affiche les jours fériés, un par ligne&#xa0;: AAAA-MM-JJ, une tabulation, le jour de la semaine en anglais, une tabulation et le nom du jour férié (vide s’il n’en a pas).  N’affiche rien s’il n’y en a aucun.  Les jours ouvrés (jours de week-end et jours fériés travaillés) suivent sur des lignes à part, avec un quatrième champ «&#xa0;working&#xa0;»&#xa0;: 2026-02-14, Saturday, le nom («&#xa0;Make-up day (CN)&#xa0;» pour ceux de la région, vide pour les vôtres) et «&#xa0;working&#xa0;», séparés par des tabulations.</translation>
    </message>
    <message>
        <source>--work makes DATE a working day, as the window&apos;s Working Day does: a weekend date or a public holiday of the region becomes a working date, which --add, --subtract and --count then count; a holiday on DATE is taken off the list.  --no-work undoes it, as Non-Working Day does: a working date is taken off its list, and any other working day becomes a holiday.  Both save the settings file and say what DATE now is.</source>
        <translation>--work fait de DATE un jour ouvré, comme «&#xa0;Jour ouvré&#xa0;» dans la fenêtre&#xa0;: un jour de week-end ou un jour férié de la région devient un jour ouvré, que --add, --subtract et --count comptent alors&#xa0;; un jour férié à DATE est retiré de la liste.  --no-work l’annule, comme «&#xa0;Jour chômé&#xa0;»&#xa0;: un jour ouvré est retiré de sa liste, et tout autre jour ouvré devient un jour férié.  Les deux enregistrent le fichier de réglages et indiquent ce qu’est désormais DATE.</translation>
    </message>
    <message>
        <source>Cannot add more working days: the list holds %1 already. Remove some with --no-work first.</source>
        <translation>Impossible d’ajouter d’autres jours ouvrés&#xa0;: la liste en contient déjà %1. Retirez-en d’abord avec --no-work.</translation>
    </message>
    <message>
        <source>Cannot add more holidays: the list holds %1 already. Remove some with --remove-before first.</source>
        <translation>Impossible d’ajouter d’autres jours fériés&#xa0;: la liste en contient déjà %1. Retirez-en d’abord avec --remove-before.</translation>
    </message>
    <message>
        <source>%1 is a working day.</source>
        <translation>%1 est un jour ouvré.</translation>
    </message>
    <message>
        <source>%1 is a non-working day.</source>
        <translation>%1 est un jour chômé.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s bank holidays too.</source>
        <translation>Avec --region ou --set-region&#xa0;: compter aussi les jours fériés bancaires de la région.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s optional days off too.</source>
        <translation>Avec --region ou --set-region&#xa0;: compter aussi les jours de congé facultatifs de la région.</translation>
    </message>
    <message>
        <source>With a region, --add, --subtract and --count count its public holidays too, and warn when an answer lies outside the years with data or in years whose holidays are only estimated.  --list and --export give its public holidays after the list, in the years A to B or in this year and the next, each name followed by the code in brackets.  --bank-holidays and --optional-days count its bank holidays and optional days off too.</source>
        <translation>Avec une région, --add, --subtract et --count comptent aussi ses jours fériés, et avertissent quand une réponse tombe hors des années couvertes ou dans des années dont les jours fériés ne sont qu’estimés.  --list et --export donnent ses jours fériés après la liste, pour les années A à B ou pour cette année et la suivante, chaque nom suivi du code entre parenthèses.  --bank-holidays et --optional-days comptent aussi ses jours fériés bancaires et ses jours de congé facultatifs.</translation>
    </message>
    <message>
        <source>Lists the regions whose public holidays are built in, from date-holidays and chinese-days: the ISO code, the name and the years with data, one a line, and for a region whose later years are estimated, the last year with official data.</source>
        <translation>Liste les régions dont les jours fériés sont intégrés, tirés de date-holidays et de chinese-days&#xa0;: le code ISO, le nom et les années couvertes, une par ligne, et pour une région dont les dernières années sont estimées, la dernière année de données officielles.</translation>
    </message>
    <message>
        <source>Writes the region into the settings file: its public holidays then count as non-working days, as a region chosen in the window does; with --bank-holidays or --optional-days, those days too.  --set-region none removes it.  --region CODE uses a region for one run, in place of the file&apos;s.</source>
        <translation>Écrit la région dans le fichier de réglages&#xa0;: ses jours fériés comptent alors comme jours non travaillés, comme pour une région choisie dans la fenêtre&#xa0;; avec --bank-holidays ou --optional-days, ces jours-là aussi.  --set-region none la retire.  --region CODE utilise une région le temps d’un appel, à la place de celle du fichier.</translation>
    </message>
    <message>
        <source>%1 goes with --region or --set-region.</source>
        <translation>%1 va avec --region ou --set-region.</translation>
    </message>
    <message>
        <source>%1 needs a region, not none.</source>
        <translation>%1 demande une région, pas none.</translation>
    </message>
    <message>
        <source>With --import: take the dates of the years A to B instead of this year and the next; a single year A takes that year alone; &quot;all&quot; takes every year the file&apos;s dates reach.</source>
        <translation>Avec --import&#xa0;: prend les dates des années A à B au lieu de cette année et de la suivante&#xa0;; une seule année A ne prend que cette année&#xa0;; «&#xa0;all&#xa0;» prend toutes les années qu’atteignent les dates du fichier.</translation>
    </message>
    <message>
        <source>There is no calendar file &quot;%1&quot;.</source>
        <translation>Il n’y a pas de fichier de calendrier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The calendar file &quot;%1&quot; cannot be read.</source>
        <translation>Le fichier de calendrier «&#xa0;%1&#xa0;» ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The years %1 are neither one year nor two years from 1 to 9999, such as 2027 or 2027-2028.</source>
        <translation>%1 ne désigne ni une année ni deux années comprises entre 1 et 9999, comme 2027 ou 2027-2028.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>Pas de fichier de réglages %1&#xa0;; le calcul se fait avec un week-end le samedi et le dimanche et les jours fériés officiels de %2.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off, an empty holiday list and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>Pas de fichier de réglages %1&#xa0;; départ avec un week-end le samedi et le dimanche, une liste de jours fériés vide et les jours fériés officiels de %2.</translation>
    </message>
    <message>
        <source>Subscribe to the calendar published at URL (https://, http:// or webcal://): fetch it, keep its days in the settings file and count them besides the holiday list.</source>
        <translation>S’abonner au calendrier publié à l’adresse URL (https://, http:// ou webcal://)&#xa0;: le récupérer, garder ses jours dans le fichier de réglages et les compter en plus de la liste des jours fériés.</translation>
    </message>
    <message>
        <source>URL</source>
        <extracomment>The name of an option&apos;s value in --help: a web address.</extracomment>
        <translation>URL</translation>
    </message>
    <message>
        <source>List the subscribed calendars: the address, the name, the days kept, the last good fetch and the next one due.</source>
        <translation>Lister les calendriers abonnés&#xa0;: l’adresse, le nom, les jours gardés, la dernière récupération réussie et la prochaine prévue.</translation>
    </message>
    <message>
        <source>Fetch every subscribed calendar now and keep the new copies.</source>
        <translation>Récupérer maintenant chaque calendrier abonné et garder les nouvelles copies.</translation>
    </message>
    <message>
        <source>End the subscription to the calendar at URL.</source>
        <translation>Mettre fin à l’abonnement au calendrier à l’adresse URL.</translation>
    </message>
    <message>
        <source>Subscribes to a calendar that is published at an address, as companies, schools and governments publish their closing days: fetches it, says what it gives as --import does, and keeps the last good copy of its days in the settings file, apart from the holiday list.  Its days count as non-working days, in this year and the next at each fetch unless --years fixes the years.  --refresh fetches every subscription again (asking the server only for a changed copy); a fetch that fails or gives a broken calendar keeps the last good copy and says so.  --subscriptions lists them, --unsubscribe URL ends one.  --add, --subtract, --count and --list use the last good copies and never wait for the network.</source>
        <translation>S’abonne à un calendrier publié à une adresse, comme les entreprises, les écoles et les administrations publient leurs jours de fermeture&#xa0;: le récupère, dit ce qu’il donne comme le fait --import, et garde la dernière bonne copie de ses jours dans le fichier de réglages, à part de la liste des jours fériés.  Ses jours comptent comme jours non ouvrés, pour l’année en cours et la suivante à chaque récupération, sauf si --years fixe les années.  --refresh récupère à nouveau chaque abonnement (en ne demandant au serveur qu’une copie modifiée)&#xa0;; une récupération qui échoue ou donne un calendrier défectueux garde la dernière bonne copie et le dit.  --subscriptions les liste, --unsubscribe URL en supprime un.  --add, --subtract, --count et --list utilisent les dernières bonnes copies et n’attendent jamais le réseau.</translation>
    </message>
    <message>
        <source>--years goes with --import, --export, --list and --subscribe only.</source>
        <translation>--years ne va qu’avec --import, --export, --list et --subscribe.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar at %1.</source>
        <translation>Abonné au calendrier à l’adresse %1.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar %1 at %2.</source>
        <translation>Abonné au calendrier %1 à l’adresse %2.</translation>
    </message>
    <message>
        <source>Days: %1 (%2)</source>
        <translation>Jours&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>On your holiday list already: %1, on weekend days: %2</source>
        <translation>Déjà dans votre liste de jours fériés&#xa0;: %1, sur des jours de week-end&#xa0;: %2</translation>
    </message>
    <message>
        <source>They count besides your holiday list and take none of its room.</source>
        <translation>Ils comptent en plus de votre liste de jours fériés et n’y prennent aucune place.</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 n’est pas une adresse de calendrier&#xa0;: indiquez-en une qui commence par https://, http:// ou webcal://.</translation>
    </message>
    <message>
        <source>There are %1 subscriptions already, as many as the settings file keeps. Remove one with --unsubscribe first.</source>
        <translation>Il y a déjà %1 abonnements, autant que le fichier de réglages peut en garder. Supprimez-en d’abord un avec --unsubscribe.</translation>
    </message>
    <message>
        <source>There are no subscriptions to refresh.</source>
        <translation>Il n’y a aucun abonnement à actualiser.</translation>
    </message>
    <message>
        <source>There is no subscription to %1.</source>
        <translation>Il n’y a pas d’abonnement à %1.</translation>
    </message>
    <message>
        <source>The subscription to %1 was removed.</source>
        <translation>L’abonnement à %1 a été supprimé.</translation>
    </message>
    <message>
        <source>warning: there is no keyring to keep the password in: it is asked for again at each fetch.</source>
        <translation>avertissement&#xa0;: aucun trousseau ne peut conserver le mot de passe&#xa0;; il sera redemandé à chaque récupération.</translation>
    </message>
    <message>
        <source>Give the command on a terminal to type them; the password is then kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>Lancez la commande dans un terminal pour les saisir&#xa0;; le mot de passe est alors conservé dans le trousseau du bureau, jamais dans le fichier de paramètres.</translation>
    </message>
    <message>
        <source>The calendar at %1 asks for a user name and password.</source>
        <translation>Le calendrier à l’adresse %1 demande un nom d’utilisateur et un mot de passe.</translation>
    </message>
    <message>
        <source>User name: </source>
        <extracomment>Asked on the terminal; the user name offered is in brackets, taken by pressing Enter.</extracomment>
        <translation>Nom d’utilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>User name [%1]: </source>
        <translation>Nom d’utilisateur [%1]&#xa0;: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Mot de passe&#xa0;: </translation>
    </message>
    <message>
        <source>warning: public holidays of %1 are known for %2–%3 only; days outside those years are counted without them.</source>
        <extracomment>%1 a region&apos;s code, %2–%3 the years of its data.</extracomment>
        <translation>avertissement&#xa0;: les jours fériés de %1 ne sont connus que pour %2–%3&#xa0;; les jours hors de ces années sont comptés sans eux.</translation>
    </message>
    <message>
        <source>warning: the public holidays of %1 after %2 are estimated, as the official list for those years is not published yet; they are counted as the rules give them.</source>
        <extracomment>%1 a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>avertissement&#xa0;: les jours fériés de %1 après %2 sont estimés, car la liste officielle de ces années n’est pas encore publiée&#xa0;; ils sont comptés tels que les règles les donnent.</translation>
    </message>
</context>
<context>
    <name>daytab::DateText</name>
    <message>
        <source>MMM yyyy</source>
        <extracomment>The month title above the month view, as a date format: MMM is the abbreviated name of the month, MMMM its full name (both as they stand alone, in the nominative), M its number and yyyy the year; text in single quotes is shown as it stands. The title must fit in about 170 pixels.</extracomment>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <extracomment>The month on display as a screen reader says it, as a date format: MMMM is the full name of the month (as it stands alone, in the nominative), M its number and yyyy the year; text in single quotes is shown as it stands.</extracomment>
        <translation>MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>daytab::F_Calendar</name>
    <message>
        <source>DAYTAB</source>
        <extracomment>The program&apos;s name in the window&apos;s title bar and the message boxes&apos;.</extracomment>
        <translation>DAYTAB</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Button: ends the program. Short: the button is about 57 pixels wide.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: writes the weekend days and holidays to the settings file. Short: the button is about 57 pixels wide.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: loads the weekend days and holidays from the settings file, in place of those the window shows. Short: the button is about 57 pixels wide.</extracomment>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Previous year</source>
        <extracomment>What a screen reader says for the buttons &quot;&lt;&lt;&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; and &quot;&gt;&gt;&quot;.</extracomment>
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
        <extracomment>Stands in the month title only until the first month is shown.</extracomment>
        <translation>Mois/Année</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Vue du mois</translation>
    </message>
    <message>
        <source>Make</source>
        <extracomment>Caption of the frame that holds the two choices &quot;Working Day&quot; and &quot;Non-Working Day&quot;: a click on one makes the selected day or weekday that (as in &quot;Make it a working day&quot;). One short word or two.</extracomment>
        <translation>Marquer comme</translation>
    </message>
    <message>
        <source>Working Day</source>
        <extracomment>A choice that makes the selected date, or every such weekday, a working day. At most about 89 pixels wide.</extracomment>
        <translation>Jour ouvré</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <extracomment>A choice that makes the selected date a holiday, or every such weekday a weekend day. At most about 89 pixels wide.</extracomment>
        <translation>Jour chômé</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <extracomment>What a screen reader says for the arrow that marks the status of the selection.</extracomment>
        <translation>Affiché comme jour ouvré</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>Affiché comme jour chômé</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <extracomment>Caption of the frame of the calculator: a start date plus a number of working days gives the resulting date. At most about 110 pixels.</extracomment>
        <translation>Calcul des jours ouvrés</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>Between the start date above it and the number of working days below it: the start date plus that many working days. About 41 pixels.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>Nombre de jours ouvrés</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <extracomment>Stands after the box with the number of working days, as the unit of that number (&quot;5 working days&quot;). About 57 pixels.</extracomment>
        <translation>j. ouvrés</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>Date obtenue</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <extracomment>The holiday list is full (it holds at most 100 dates).</extracomment>
        <translation>Impossible d’ajouter d’autres jours fériés.</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Title of the box that says the list of working dates is full.
----------
Title of the box that says the holiday list is full.</extracomment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <extracomment>The key of the choice &quot;Working Day&quot;: Alt and a letter of its translated caption, not one of the other choice&apos;s key. Where the caption has no letter the keyboard types (Japanese, Chinese), the caption shows the letter in brackets, as in &quot;営業日(W)&quot;.</extracomment>
        <translation>Alt+O</translation>
        <extra-caption>Working Day</extra-caption>
    </message>
    <message>
        <source>Alt+N</source>
        <extracomment>The key of the choice &quot;Non-Working Day&quot;: Alt and a letter of its translated caption, not one of the other choice&apos;s key. Where the caption has no letter the keyboard types (Japanese, Chinese), the caption shows the letter in brackets, as in &quot;休業日(N)&quot;.</extracomment>
        <translation>Alt+C</translation>
        <extra-caption>Non-Working Day</extra-caption>
    </message>
    <message>
        <source>Current status of the selection</source>
        <translation>État actuel de la sélection</translation>
    </message>
    <message>
        <source>Cannot Add More Working Days</source>
        <extracomment>The list of working dates is full (it holds at most 100 dates).</extracomment>
        <translation>Impossible d’ajouter d’autres jours ouvrés.</translation>
    </message>
    <message>
        <source>Mark Every %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a working day: &quot;Mark Every Saturday Working&quot;.</extracomment>
        <translation>Marquer chaque %1 comme jour ouvré</translation>
    </message>
    <message>
        <source>Mark Every %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a weekend day: &quot;Mark Every Saturday Non-Working&quot;.</extracomment>
        <translation>Marquer chaque %1 comme jour chômé</translation>
    </message>
    <message>
        <source>Mark %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a working day: &quot;Mark 14/02/2026 Working&quot;.</extracomment>
        <translation>Marquer le %1 comme jour ouvré</translation>
    </message>
    <message>
        <source>Mark %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a non-working day: &quot;Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Marquer le %1 comme jour chômé</translation>
    </message>
    <message>
        <source>Holiday List…</source>
        <translation>Liste des jours chômés…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::FileQuestions</name>
    <message>
        <source>%1 holds 1 holiday and a weekend that this window has not read.</source>
        <translation>%1 contient 1 jour férié et des jours de week-end que cette fenêtre n’a pas chargés.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays and a weekend that this window has not read.</source>
        <translation>
            <numerusform>%1 contient %Ln jour férié et des jours de week-end que cette fenêtre n’a pas chargés.</numerusform>
            <numerusform>%1 contient %Ln jours fériés et des jours de week-end que cette fenêtre n’a pas chargés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds 1 holiday that this window has not read.</source>
        <translation>%1 contient 1 jour férié que cette fenêtre n’a pas chargé.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays that this window has not read.</source>
        <translation>
            <numerusform>%1 contient %Ln jour férié que cette fenêtre n’a pas chargé.</numerusform>
            <numerusform>%1 contient %Ln jours fériés que cette fenêtre n’a pas chargés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds a weekend that this window has not read.</source>
        <translation>%1 contient des jours de week-end que cette fenêtre n’a pas chargés.</translation>
    </message>
    <message>
        <source>%1 gives 1 holiday another name than this window does.</source>
        <translation>%1 donne à 1 jour férié un autre nom que cette fenêtre.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %Ln holidays other names than this window does.</source>
        <translation>
            <numerusform>%1 donne à %Ln jour férié un autre nom que cette fenêtre.</numerusform>
            <numerusform>%1 donne à %Ln jours fériés d’autres noms que cette fenêtre.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no region, unlike this window.</source>
        <translation>%1 ne contient pas de région, contrairement à cette fenêtre.</translation>
    </message>
    <message>
        <source>%1 holds the region %2, which this window has not read.</source>
        <translation>%1 contient la région %2, que cette fenêtre n’a pas chargée.</translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the holidays that this window shows.</source>
        <translation>
            <numerusform>%1 ne contient plus %Ln des jours fériés affichés dans cette fenêtre.</numerusform>
            <numerusform>%1 ne contient plus %Ln des jours fériés affichés dans cette fenêtre.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed since this window last read or saved it.</source>
        <translation>%1 a changé depuis que cette fenêtre l’a chargé ou enregistré pour la dernière fois.</translation>
    </message>
    <message>
        <source>Merge and Save keeps the changes of both. Replace writes only what this window shows.</source>
        <translation>«&#xa0;Fusionner et enregistrer&#xa0;» conserve les modifications des deux côtés. «&#xa0;Remplacer&#xa0;» n’écrit que ce qu’affiche cette fenêtre.</translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln holidays, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>Impossible de fusionner&#xa0;: ensemble, ils compteraient %Ln jour férié, plus que les %1 que la liste peut contenir. «&#xa0;Remplacer&#xa0;» n’écrit que ce qu’affiche cette fenêtre.</numerusform>
            <numerusform>Impossible de fusionner&#xa0;: ensemble, ils compteraient %Ln jours fériés, plus que les %1 que la liste peut contenir. «&#xa0;Remplacer&#xa0;» n’écrit que ce qu’affiche cette fenêtre.</numerusform>
        </translation>
    </message>
    <message>
        <source>The two cannot be merged: together they would make all seven days of the week weekend days. Replace writes only what this window shows.</source>
        <translation>Impossible de fusionner&#xa0;: ensemble, ils feraient des sept jours de la semaine des jours de week-end. «&#xa0;Remplacer&#xa0;» n’écrit que ce qu’affiche cette fenêtre.</translation>
    </message>
    <message>
        <source>Replace writes the settings this window shows in its place. Cancel leaves the file as it is.</source>
        <translation>«&#xa0;Remplacer&#xa0;» écrit à sa place les réglages qu’affiche cette fenêtre. «&#xa0;Annuler&#xa0;» laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>Merge and Save</source>
        <extracomment>Button: writes the window&apos;s changes and the file&apos;s together into the file.</extracomment>
        <translation>Fusionner et enregistrer</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button: writes what the window shows over the file, dropping the file&apos;s changes.</extracomment>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and read the file?</source>
        <translation>Abandonner les modifications non enregistrées et charger le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and loads the settings file, as the window&apos;s &quot;Read&quot; button does; use the same word as that button.</extracomment>
        <translation>Charger</translation>
    </message>
    <message>
        <source>The weekend days or holidays have changed since they were last saved or read. Save them before the program ends?</source>
        <translation>Les jours de week-end ou les jours fériés ont changé depuis le dernier enregistrement ou chargement. Les enregistrer avant de quitter&#xa0;?</translation>
    </message>
    <message>
        <source>%1 holds 1 working day that this window has not read.</source>
        <translation>%1 contient 1 jour ouvré que cette fenêtre n’a pas chargé.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln working days that this window has not read.</source>
        <translation>
            <numerusform>%1 contient %Ln jour ouvré que cette fenêtre n’a pas chargé.</numerusform>
            <numerusform>%1 contient %Ln jours ouvrés que cette fenêtre n’a pas chargés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the working days that this window shows.</source>
        <translation>
            <numerusform>%1 ne contient plus %Ln des jours ouvrés affichés dans cette fenêtre.</numerusform>
            <numerusform>%1 ne contient plus %Ln des jours ouvrés affichés dans cette fenêtre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln working days, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>Impossible de fusionner les deux&#xa0;: ensemble, ils compteraient %Ln jour ouvré, plus que les %1 que la liste peut contenir. Remplacer n’écrit que ce qu’affiche cette fenêtre.</numerusform>
            <numerusform>Impossible de fusionner les deux&#xa0;: ensemble, ils compteraient %Ln jours ouvrés, plus que les %1 que la liste peut contenir. Remplacer n’écrit que ce qu’affiche cette fenêtre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was saved. Create that file again, or remove the link so that Save writes a file of its own in its place, then save again.</source>
        <translation>Rien n’a été enregistré. Recréez ce fichier, ou supprimez le lien pour qu’Enregistrer écrive un fichier à sa place, puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>%1 holds subscribed calendars, or copies of them, that this window has not read.</source>
        <translation>%1 contient des calendriers abonnés, ou des copies de ceux-ci, que cette fenêtre n’a pas lus.</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and open %1?</source>
        <extracomment>%1 the settings file to open.</extracomment>
        <translation>Abandonner les modifications non enregistrées et ouvrir %1&#xa0;?</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and opens another settings file, as &quot;Open Settings File…&quot; in the month view&apos;s menu does.</extracomment>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendar</name>
    <message>
        <source>(without a name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Skipped, events with times of day (meetings): %1</source>
        <translation>Ignorés, événements avec heure (réunions)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Skipped, cancelled events: %1</source>
        <translation>Ignorés, événements annulés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Skipped, events without a date: %1</source>
        <translation>Ignorés, événements sans date&#xa0;: %1</translation>
    </message>
    <message>
        <source>Skipped, dates before the year 1 or after the year 9999: %1</source>
        <translation>Ignorées, dates antérieures à l’an 1 ou postérieures à l’an 9999&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot import holidays from the calendar file &quot;%1&quot;.
%2</source>
        <translation>Impossible d’importer des jours fériés depuis le fichier de calendrier «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, too large for a calendar of holidays. Export fewer years from the calendar program, then import that file.</source>
        <translation>Le fichier dépasse %1 Mo, ce qui est trop pour un calendrier de jours fériés. Exportez moins d’années depuis le programme de calendrier, puis importez ce fichier.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it holds no calendar that can be read. Choose an .ics file exported by a calendar program.</source>
        <translation>Le fichier n’est pas un fichier iCalendar&#xa0;: il ne contient aucun calendrier lisible. Choisissez un fichier .ics exporté par un programme de calendrier.</translation>
    </message>
    <message>
        <source>The file&apos;s parts lie inside one another more deeply than in any calendar, so it is not read. Choose an .ics file exported by a calendar program.</source>
        <translation>Les parties du fichier sont imbriquées plus profondément que dans tout calendrier&#xa0;; il n’est donc pas lu. Choisissez un fichier .ics exporté par un programme de calendrier.</translation>
    </message>
    <message>
        <source>The calendar in the file holds no events, so there are no dates to import.</source>
        <translation>Le calendrier du fichier ne contient aucun événement&#xa0;; il n’y a donc aucune date à importer.</translation>
    </message>
    <message>
        <source>Holidays added: %1</source>
        <translation>Jours fériés ajoutés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Already listed: %1</source>
        <translation>Déjà dans la liste&#xa0;: %1</translation>
    </message>
    <message>
        <source>Holidays imported from the calendar file &quot;%1&quot;.
%2</source>
        <translation>Jours fériés importés depuis le fichier de calendrier «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>Non-working day</source>
        <translation>Jour chômé</translation>
    </message>
    <message>
        <source>Cannot export the holidays to the calendar file &quot;%1&quot;.
%2</source>
        <translation>Impossible d’exporter les jours fériés vers le fichier de calendrier «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>Skipped, events that end before they start: %1</source>
        <translation>Ignorés, événements qui finissent avant de commencer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Skipped, events with a negative length (DURATION): %1</source>
        <translation>Ignorés, événements de durée négative (DURATION)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Skipped, events and other parts after the end of the calendar (END:VCALENDAR): %1</source>
        <translation>Ignorés, événements et autres parties après la fin du calendrier (END:VCALENDAR)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Skipped, dates outside %1: %2</source>
        <translation>Ignorées, dates en dehors de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Properties that could not be read, ignored: %1</source>
        <translation>Propriétés illisibles, laissées de côté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Events that repeat without an end were counted up to %1.</source>
        <translation>Les événements répétitifs sans fin ont été comptés jusqu’en %1.</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 à la ligne %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>The reading of the file was stopped.</source>
        <translation>La lecture du fichier a été interrompue.</translation>
    </message>
    <message>
        <source>Part of the event &quot;%1&quot; cannot be read%2, so its dates are not certain. Correct the file or export it again.</source>
        <translation>Une partie de l’événement «&#xa0;%1&#xa0;» est illisible%2&#xa0;: ses dates ne sont donc pas sûres. Corrigez le fichier ou exportez-le à nouveau.</translation>
    </message>
    <message>
        <source>Part of the time zone &quot;%1&quot; cannot be read%2, so the dates of its events are not certain. Correct the file or export it again.</source>
        <translation>Une partie du fuseau horaire «&#xa0;%1&#xa0;» est illisible%2&#xa0;: les dates de ses événements ne sont donc pas sûres. Corrigez le fichier ou exportez-le à nouveau.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; names a day or time that does not exist%2, such as a 13th month or 30 February. Correct the file or export it again.</source>
        <translation>L’événement «&#xa0;%1&#xa0;» indique un jour ou une heure qui n’existe pas%2, comme un 13e mois ou le 30 février. Corrigez le fichier ou exportez-le à nouveau.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; repeats in a way that cannot be imported%2: more than one rule, an exception rule (EXRULE), repeats within a day, or extra periods. Export the calendar with single dates, or remove that event.</source>
        <translation>L’événement «&#xa0;%1&#xa0;» se répète d’une façon qui ne peut pas être importée%2&#xa0;: plus d’une règle, une règle d’exception (EXRULE), des répétitions dans la journée ou des périodes supplémentaires. Exportez le calendrier avec des dates uniques, ou supprimez cet événement.</translation>
    </message>
    <message>
        <source>The file holds repeating events (&quot;%1&quot;%2), and their dates can only be worked out within the years %3 to %4. Choose years within them.</source>
        <translation>Le fichier contient des événements répétitifs («&#xa0;%1&#xa0;»%2), dont les dates ne peuvent être calculées que pour les années %3 à %4. Choisissez des années dans cet intervalle.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the event &quot;%1&quot;%2 repeats too often to be worked out for so many years. Choose fewer years, or export fewer events.</source>
        <translation>Ce calendrier prend trop de temps à développer&#xa0;: l’événement «&#xa0;%1&#xa0;»%2 se répète trop souvent pour être calculé sur autant d’années. Choisissez moins d’années, ou exportez moins d’événements.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the time zone &quot;%1&quot;%2 changes its clocks far more often than any real time zone. Correct the file or export it again.</source>
        <translation>Ce calendrier prend trop de temps à développer&#xa0;: le fuseau horaire «&#xa0;%1&#xa0;»%2 change d’heure bien plus souvent que tout fuseau réel. Corrigez le fichier ou exportez-le à nouveau.</translation>
    </message>
    <message>
        <source>Dates in the file: %1, not listed yet: %2.</source>
        <translation>Dates dans le fichier&#xa0;: %1, pas encore dans la liste&#xa0;: %2.</translation>
    </message>
    <message>
        <source>By year: %1.</source>
        <translation>Par année&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2. Nothing was added.</source>
        <translation>Places libres dans la liste des jours fériés&#xa0;: %1 sur %2. Rien n’a été ajouté.</translation>
    </message>
    <message>
        <source>Fewer years will fit: choose fewer years.</source>
        <translation>Un nombre d’années plus petit tiendra&#xa0;: choisissez moins d’années.</translation>
    </message>
    <message>
        <source>Not even one year&apos;s dates fit: remove holidays from the list first.</source>
        <translation>Même les dates d’une seule année ne tiennent pas&#xa0;: retirez d’abord des jours fériés de la liste.</translation>
    </message>
    <message>
        <source>This is a folder, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>Ceci est un dossier, pas un fichier de calendrier. Donnez plutôt le nom d’un fichier .ics.</translation>
    </message>
    <message>
        <source>This is a named pipe, a device or a socket, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>Ceci est un tube nommé, un périphérique ou une socket, pas un fichier de calendrier. Donnez plutôt le nom d’un fichier .ics.</translation>
    </message>
    <message>
        <source>Working days in the file: %1, not listed yet: %2.</source>
        <translation>Jours ouvrés dans le fichier&#xa0;: %1, pas encore dans la liste&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2. Nothing was added.</source>
        <translation>Place restante dans la liste des jours ouvrés&#xa0;: %1 sur %2. Rien n’a été ajouté.</translation>
    </message>
    <message>
        <source>Choose fewer years, or remove working days from the list first.</source>
        <translation>Choisissez moins d’années, ou retirez d’abord des jours ouvrés de la liste.</translation>
    </message>
    <message>
        <source>Working days added: %1</source>
        <translation>Jours ouvrés ajoutés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Working days already listed: %1</source>
        <translation>Jours ouvrés déjà dans la liste&#xa0;: %1</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Jour ouvré</translation>
    </message>
    <message>
        <source>a yearly rule with BYMONTHDAY but without BYMONTH cannot be expanded correctly here</source>
        <translation>une règle annuelle avec BYMONTHDAY mais sans BYMONTH ne peut pas être développée correctement ici</translation>
    </message>
    <message>
        <source>a negative BYMONTHDAY in a daily rule cannot be expanded correctly here</source>
        <translation>un BYMONTHDAY négatif dans une règle quotidienne ne peut pas être développé correctement ici</translation>
    </message>
    <message>
        <source>BYSETPOS in a weekly rule cannot be expanded correctly here</source>
        <translation>BYSETPOS dans une règle hebdomadaire ne peut pas être développé correctement ici</translation>
    </message>
    <message>
        <source>BYYEARDAY together with BYMONTH cannot be expanded correctly here</source>
        <translation>BYYEARDAY avec BYMONTH ne peut pas être développé correctement ici</translation>
    </message>
    <message>
        <source>BYWEEKNO with a week at the turn of the year, a week counted from the end of the year, or without BYDAY cannot be expanded correctly here</source>
        <translation>BYWEEKNO avec une semaine à cheval sur deux années, une semaine comptée depuis la fin de l’année ou sans BYDAY ne peut pas être développé correctement ici</translation>
    </message>
    <message>
        <source>the rule does not give the event&apos;s own start (DTSTART), which is always its first date</source>
        <translation>la règle ne donne pas le début de l’événement lui-même (DTSTART), qui est toujours sa première date</translation>
    </message>
    <message>
        <source>The calendar library crashed.</source>
        <translation>La bibliothèque de calendrier a planté.</translation>
    </message>
    <message>
        <source>It took too long.</source>
        <translation>Il a pris trop de temps.</translation>
    </message>
    <message>
        <source>It needed too much memory.</source>
        <translation>Il a demandé trop de mémoire.</translation>
    </message>
    <message>
        <source>Its answer was too long.</source>
        <translation>Sa réponse était trop longue.</translation>
    </message>
    <message>
        <source>Its answer could not be understood.</source>
        <translation>Sa réponse était incompréhensible.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Il n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; cannot be imported%2: %3. Export the calendar with single dates, or remove that event.</source>
        <translation>L’événement «&#xa0;%1&#xa0;» ne peut pas être importé%2&#xa0;: %3. Exportez le calendrier avec des dates uniques, ou supprimez cet événement.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped on the rule on line %1 (%2). %3 Nothing was changed. Remove that event, or export the calendar again.</source>
        <translation>Ce calendrier n’a pas pu être lu&#xa0;: le programme de lecture s’est arrêté sur la règle de la ligne %1 (%2). %3 Rien n’a été modifié. Supprimez cet événement, ou exportez de nouveau le calendrier.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped. %1 Nothing was changed. Export the calendar again, or choose another file.</source>
        <translation>Ce calendrier n’a pas pu être lu&#xa0;: le programme de lecture s’est arrêté. %1 Rien n’a été modifié. Exportez de nouveau le calendrier, ou choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates.</source>
        <translation>Rien à importer&#xa0;: le fichier ne contient aucun événement d’une journée entière.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates in %1.</source>
        <translation>Rien à importer&#xa0;: le fichier ne contient aucun événement d’une journée entière en %1.</translation>
    </message>
    <message>
        <source>The file&apos;s dates do not fit even for one year: each year gives more than the %1 dates the list can hold.</source>
        <translation>Les dates du fichier ne tiennent même pas pour une seule année&#xa0;: chaque année en donne plus que les %1 que la liste peut contenir.</translation>
    </message>
    <message>
        <source>The calendar ends before its END:VCALENDAR line: it came cut off.</source>
        <translation>Le calendrier s’arrête avant sa ligne END:VCALENDAR&#xa0;: il est arrivé tronqué.</translation>
    </message>
    <message>
        <source>The calendar gives %1 days for %2, more than the %3 a subscription can keep. Subscribe for fewer years.</source>
        <translation>Le calendrier donne %1 jours pour %2, plus que les %3 qu’un abonnement peut garder. Abonnez-vous pour moins d’années.</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendarActions</name>
    <message>
        <source>Import holidays from calendar file…</source>
        <translation>Importer des jours fériés depuis un fichier de calendrier…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Export holidays to calendar file…</source>
        <translation>Exporter les jours fériés vers un fichier de calendrier…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.ics)&quot; as it is.</extracomment>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>holidays.ics</source>
        <extracomment>The name the export dialog offers for the new file; keep &quot;.ics&quot;.</extracomment>
        <translation>jours-feries.ics</translation>
    </message>
    <message>
        <source>Import holidays from calendar file</source>
        <translation>Importer des jours fériés depuis un fichier de calendrier</translation>
    </message>
    <message>
        <source>Export holidays to calendar file</source>
        <translation>Exporter les jours fériés vers un fichier de calendrier</translation>
    </message>
    <message>
        <source>1 holiday added.</source>
        <extracomment>Told to a screen reader once an import has added its dates.</extracomment>
        <translation>1 jour férié ajouté.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays added.</source>
        <translation>
            <numerusform>%Ln jour férié ajouté.</numerusform>
            <numerusform>%Ln jours fériés ajoutés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscribe to Calendar…</source>
        <translation>S’abonner à un calendrier…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>Fetches the subscribed calendars again.</extracomment>
        <translation>Actualiser</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Import Holidays from %1</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for an import: &quot;Import Holidays from holidays.ics&quot; (the file&apos;s name).</extracomment>
        <translation>Importer des jours fériés depuis %1</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListDialog</name>
    <message>
        <source>Remove Before</source>
        <translation>Retirer avant</translation>
    </message>
    <message>
        <source>Remove every holiday &amp;before:</source>
        <translation>Retirer tous les jours fériés &amp;avant le&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Buttons of the holiday list. &quot;&amp;&quot; goes before the letter that Alt presses the button with: a letter of the translated caption that the other buttons do not use. Remove: removes the selected holidays.</extracomment>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Remove &amp;Before…</source>
        <extracomment>Opens a question for a date and removes every holiday before it.</extracomment>
        <translation>Retirer a&amp;vant…</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <extracomment>Shows the selected holiday&apos;s month in the window.</extracomment>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Jours chômés</translation>
    </message>
    <message>
        <source>No holiday lies before %1.</source>
        <translation>Aucun jour férié ne précède le %1.</translation>
    </message>
    <message>
        <source>Remove the holiday before %1?</source>
        <extracomment>The one holiday that lies before the date %1: the question whether to remove it.</extracomment>
        <translation>Retirer le jour férié antérieur au %1&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Remove the %Ln holidays before %1?</source>
        <extracomment>%Ln holidays lie before the date %1: the question whether to remove them.</extracomment>
        <translation>
            <numerusform>Retirer les %Ln jours fériés antérieurs au %1&#xa0;?</numerusform>
            <numerusform>Retirer les %Ln jours fériés antérieurs au %1&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>1 stays listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: one holiday would be left.</extracomment>
        <translation>1 jour férié reste dans la liste.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: how many would be left.</extracomment>
        <translation>
            <numerusform>%Ln jour férié reste dans la liste.</numerusform>
            <numerusform>%Ln jours fériés restent dans la liste.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 holiday removed. %1</source>
        <extracomment>Told to a screen reader after one holiday was removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>1 jour férié supprimé. %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays removed. %1</source>
        <extracomment>Told to a screen reader after holidays were removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>
            <numerusform>%Ln jour férié supprimé. %1</numerusform>
            <numerusform>%Ln jours fériés supprimés. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Holidays</source>
        <extracomment>The holiday list dialog&apos;s pages: the holidays, and the dates that are worked although they are weekend days or public holidays.</extracomment>
        <translation>&amp;Jours chômés</translation>
    </message>
    <message>
        <source>&amp;Working Days</source>
        <translation>Jours &amp;ouvrés</translation>
    </message>
    <message>
        <source>Edit Holiday List</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for what was done in the dialog Holidays: names changed, holidays removed.</extracomment>
        <translation>Modifier la liste des jours fériés</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListModel</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>%1 of %2 holidays listed</source>
        <extracomment>Above the table of holidays: how many are listed of the most the list takes, e.g. &quot;23 of 100 holidays listed&quot;.</extracomment>
        <translation>%1 jours fériés sur %2 dans la liste</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayNames</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A holiday&apos;s date in the long form, then its name: &quot;Friday, 25 December 2026: Christmas Day&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>daytab::ImportPreviewDialog</name>
    <message>
        <source>Import holidays</source>
        <translation>Importer des jours fériés</translation>
    </message>
    <message>
        <source>Calendar file: %1</source>
        <translation>Fichier de calendrier&#xa0;: %1</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Stands before the first year whose dates are imported (a number box).</extracomment>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Stands before the last year whose dates are imported (a number box).</extracomment>
        <translation>À</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Button: adds the dates shown to the holiday list.</extracomment>
        <translation>Importer</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>New: %1, already listed: %2, on weekend days: %3, outside %4: %5</source>
        <translation>Nouvelles&#xa0;: %1, déjà dans la liste&#xa0;: %2, un jour de week-end&#xa0;: %3, en dehors de %4&#xa0;: %5</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2.</source>
        <translation>Places libres dans la liste des jours fériés&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <source>Every one of these dates is listed already.</source>
        <translation>Toutes ces dates figurent déjà dans la liste.</translation>
    </message>
    <message>
        <source>Reading the calendar file</source>
        <extracomment>What a screen reader says for the progress bar of the import&apos;s preview.</extracomment>
        <translation>Lecture du fichier de calendrier</translation>
    </message>
    <message>
        <source>Dates in the file</source>
        <extracomment>What a screen reader says for the list of the dates the file gives.</extracomment>
        <translation>Dates du fichier</translation>
    </message>
    <message>
        <source>(working day)</source>
        <extracomment>In the import&apos;s list of dates, after a date that the file gives as a working day (a make-up working day), not a holiday.</extracomment>
        <translation>(jour ouvré)</translation>
    </message>
    <message>
        <source>Working days: %1, new: %2</source>
        <extracomment>In the import&apos;s preview: the dates the file gives as working days (make-up working days), which go into the list of working days.</extracomment>
        <translation>Jours ouvrés&#xa0;: %1, nouveaux&#xa0;: %2</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2.</source>
        <translation>Place restante dans la liste des jours ouvrés&#xa0;: %1 sur %2.</translation>
    </message>
</context>
<context>
    <name>daytab::KeyHelp</name>
    <message>
        <source>, </source>
        <extracomment>Between two keys of one line in the list of keyboard shortcuts.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>daytab::KeyboardShortcuts</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <extracomment>The menu entry that lists every key of the window.</extracomment>
        <translation>Raccourcis clavier</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The columns of the list of keyboard shortcuts.</extracomment>
        <translation>Touche</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Anywhere in the window</source>
        <translation>Partout dans la fenêtre</translation>
    </message>
    <message>
        <source>In the month view, while it has the focus</source>
        <translation>Dans la vue du mois, quand elle a le focus</translation>
    </message>
</context>
<context>
    <name>daytab::LockWait</name>
    <message>
        <source>Save goes on as soon as it has finished.</source>
        <translation>L’enregistrement reprend dès que l’autre programme a terminé.</translation>
    </message>
    <message>
        <source>DAYTAB</source>
        <translation>DAYTAB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>daytab::MessageText</name>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences of a message, one after the other: %1 the first, %2 the second. Keep a blank between them if the language puts one after a full stop; leave it out in Japanese and Chinese.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What parts the items of a list inside a message, such as line numbers (&quot;3, 7, 12&quot;): a comma and a blank in English.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>daytab::MonthViewActions</name>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Aujourd’hui</translation>
    </message>
    <message>
        <source>&amp;Week Numbers</source>
        <translation>Numéros de &amp;semaine</translation>
    </message>
    <message>
        <source>&amp;Count Working Days…</source>
        <translation>&amp;Compter les jours ouvrés…</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <extracomment>The key of &quot;Today&quot;: shows today&apos;s month with today selected.</extracomment>
        <translation>Ctrl+T</translation>
    </message>
</context>
<context>
    <name>daytab::MonthViewKeys</name>
    <message>
        <source>The day before or after; in the weekday row, the weekday beside</source>
        <translation>Le jour précédent ou suivant&#xa0;; dans la ligne des jours de la semaine, le jour voisin</translation>
    </message>
    <message>
        <source>The same weekday a week before or after; up from the first week, the weekday row</source>
        <translation>Le même jour une semaine avant ou après&#xa0;; vers le haut depuis la première semaine, la ligne des jours de la semaine</translation>
    </message>
    <message>
        <source>The month before or after</source>
        <translation>Le mois précédent ou suivant</translation>
    </message>
    <message>
        <source>The year before or after</source>
        <translation>L’année précédente ou suivante</translation>
    </message>
    <message>
        <source>The first or last day of the month</source>
        <translation>Le premier ou le dernier jour du mois</translation>
    </message>
    <message>
        <source>Selects the day or the weekday, as a click does</source>
        <translation>Sélectionne le jour ou le jour de la semaine, comme un clic</translation>
    </message>
    <message>
        <source>Opens the month view&apos;s menu</source>
        <extracomment>In the list of keyboard shortcuts: what the Menu key and Shift+F10 do.</extracomment>
        <translation>Ouvre le menu de la vue du mois</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a day</source>
        <translation>Étend les jours à compter depuis le jour sélectionné, d’un jour</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a week</source>
        <translation>Étend les jours à compter depuis le jour sélectionné, d’une semaine</translation>
    </message>
</context>
<context>
    <name>daytab::PrintActions</name>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>E&amp;xport PDF…</source>
        <translation>E&amp;xporter en PDF…</translation>
    </message>
    <message>
        <source>What do you want to print?</source>
        <translation>Que faut-il imprimer&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Year Planner %1</source>
        <extracomment>A button: the whole year of the month shown, on one page. %1 is the year.</extracomment>
        <translation>&amp;Planning annuel %1</translation>
    </message>
    <message>
        <source>&amp;Month: %1</source>
        <extracomment>A button: only the month shown. %1 is the month and its year, &quot;March 2027&quot;.</extracomment>
        <translation>&amp;Mois&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.
%2</source>
        <translation>Impossible d’écrire le fichier PDF «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>PDF file written: %1</source>
        <extracomment>Told to a screen reader once the PDF file is written; %1 is its name.</extracomment>
        <translation>Fichier PDF enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>daytab::Printout</name>
    <message>
        <source>Holidays and working days</source>
        <extracomment>The heading of the list of named days beside a printed month or year: the holidays with a name, the region&apos;s public holidays and the working days by exception.</extracomment>
        <translation>Jours chômés et jours ouvrés</translation>
    </message>
</context>
<context>
    <name>daytab::RangeCount</name>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days between two dates selected in the month view.</extracomment>
        <translation>Jours ouvrés comptés</translation>
    </message>
</context>
<context>
    <name>daytab::RegionDialog</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 – %2 (%3)</source>
        <extracomment>A subdivision in the list of public holidays: the country, the subdivision and the code: &quot;Germany – Bavaria (DE-BY)&quot;.</extracomment>
        <translation>%1 – %2 (%3)</translation>
    </message>
    <message>
        <source>Public Holidays</source>
        <translation>Jours fériés officiels</translation>
    </message>
    <message>
        <source>Search by country, region or code</source>
        <translation>Rechercher par pays, région ou code</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>What a screen reader says for the search box of the list of regions.</extracomment>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Régions</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first entry of the list of regions: no region, no public holidays.</extracomment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the list of a region&apos;s public holidays: the date and the holiday&apos;s name.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Use its weekend days too</source>
        <translation>Reprendre aussi ses jours de week-end</translation>
    </message>
    <message>
        <source>No public holidays are counted; only the weekend days and your own list.</source>
        <translation>Aucun jour férié n’est compté&#xa0;: seuls comptent les jours de week-end et votre propre liste.</translation>
    </message>
    <message>
        <source>Years with data: %1–%2</source>
        <translation>Années couvertes&#xa0;: %1–%2</translation>
    </message>
    <message>
        <source>Public holidays in %1:</source>
        <translation>Jours fériés en %1&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (observed)</source>
        <translation>%1 (reporté)</translation>
    </message>
    <message>
        <source>Its weekend days: %1</source>
        <translation>Ses jours de week-end&#xa0;: %1</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <extracomment>What a screen reader says for the button that empties the search box.</extracomment>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a row of a region&apos;s public holidays: the date and the holiday&apos;s name (&quot;Mon 29 Mar: Easter Monday&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No public holidays are counted now.</source>
        <extracomment>Told to a screen reader once &quot;None&quot; is chosen in Public Holidays.</extracomment>
        <translation>Aucun jour férié officiel n’est plus compté.</translation>
    </message>
    <message>
        <source>Public holidays of %1 are counted now.</source>
        <extracomment>Told to a screen reader once a region is chosen in Public Holidays: its name as the list shows it, &quot;Germany – Bavaria (DE-BY)&quot;.</extracomment>
        <translation>Les jours fériés de %1 sont désormais comptés.</translation>
    </message>
    <message>
        <source>Count its bank holidays too</source>
        <translation>Compter aussi ses jours fériés bancaires</translation>
    </message>
    <message>
        <source>Count its optional days off too</source>
        <translation>Compter aussi ses jours de congé facultatifs</translation>
    </message>
    <message>
        <source>Years with data: %1–%2 (official until %3, estimated after)</source>
        <extracomment>The years of a region&apos;s data, and the last year of them whose holidays are the officially published ones.</extracomment>
        <translation>Années couvertes&#xa0;: %1–%2 (officielles jusqu’en %3, estimées ensuite)</translation>
    </message>
    <message>
        <source>%1 (bank holiday)</source>
        <extracomment>A bank holiday in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (jour férié bancaire)</translation>
    </message>
    <message>
        <source>%1 (optional day off)</source>
        <extracomment>An optional day off in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (jour de congé facultatif)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day in the list of a region&apos;s holidays: %1 is the short weekday (&quot;Mon&quot;), %2 the date in the short form (&quot;3/29/2027&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Count No Public Holidays</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for choosing &quot;None&quot; in Public Holidays.</extracomment>
        <translation>Ne compter aucun jour férié</translation>
    </message>
    <message>
        <source>Count Public Holidays of %1</source>
        <translation>Compter les jours fériés de %1</translation>
    </message>
    <message>
        <source>Public Holidays…</source>
        <translation>Jours fériés officiels…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::RegionText</name>
    <message>
        <source>public holiday</source>
        <translation>jour férié</translation>
    </message>
    <message>
        <source>bank holiday</source>
        <extracomment>A day off for banks and most offices, counted because the user chose the region&apos;s bank holidays.</extracomment>
        <translation>jour férié bancaire</translation>
    </message>
    <message>
        <source>optional day off</source>
        <extracomment>A day that employers or local authorities may give off, counted because the user chose the region&apos;s optional days.</extracomment>
        <translation>jour de congé facultatif</translation>
    </message>
    <message>
        <source>observed</source>
        <extracomment>A holiday that stands in for one on another day.</extracomment>
        <translation>reporté</translation>
    </message>
    <message>
        <source>estimated</source>
        <extracomment>A holiday of a year whose official list is not published yet, worked out from the rules.</extracomment>
        <translation>estimé</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the marks of a holiday in brackets: &quot;public holiday, observed, US&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>The long date, the holiday&apos;s name and its marks, as in &quot;Monday, 29 March 2027: Easter Monday (public holiday, DE-BY)&quot; or &quot;Monday, 5 July 2027: Independence Day (public holiday, observed, US)&quot;.</extracomment>
        <translation>%1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A region&apos;s holiday after the date a screen reader has read: its name and its marks, as in &quot;Easter Monday (public holiday, DE-BY)&quot; or &quot;Christmas Eve (bank holiday, DE)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>daytab::Regions</name>
    <message>
        <source>Public holidays of %1 are known for %2–%3 only</source>
        <translation>Les jours fériés de %1 ne sont connus que pour %2–%3</translation>
    </message>
    <message>
        <source>The public holidays of %1 after %2 are estimated: the official list for those years is not published yet</source>
        <extracomment>%1 is a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>Les jours fériés de %1 après %2 sont estimés&#xa0;: la liste officielle de ces années n’est pas encore publiée</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFile</name>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>Ce fichier n’existe pas encore. Utilisez «&#xa0;Enregistrer&#xa0;» pour le créer.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>Vous n’avez pas le droit de lire ce fichier. Donnez-vous le droit de lecture sur ce fichier (ou demandez-le à la personne qui gère cet ordinateur), puis réessayez.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>Le fichier est incomplet&#xa0;: il se termine avant la ligne %1.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 (for %2) must say &quot;true&quot; or &quot;false&quot;.</source>
        <translation>Le fichier est endommagé&#xa0;: la ligne %1 (pour %2) doit indiquer «&#xa0;true&#xa0;» ou «&#xa0;false&#xa0;».</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 must hold the number of holidays, from 0 to %2.</source>
        <translation>Le fichier est endommagé&#xa0;: la ligne %1 doit contenir le nombre de jours fériés, de 0 à %2.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 does not hold a real date in the form month/day/year.</source>
        <translation>Le fichier est endommagé&#xa0;: la ligne %1 ne contient pas de date réelle au format mois/jour/année.</translation>
    </message>
    <message>
        <source>All seven days of the week are marked as weekend days; at least one must be a working day.</source>
        <translation>Les sept jours de la semaine sont marqués comme jours de week-end&#xa0;; au moins un doit être un jour ouvré.</translation>
    </message>
    <message>
        <source>The file was left as it is. You can mend it in a text editor; Save would replace it with the settings the window shows now.</source>
        <translation>Le fichier a été laissé tel quel. Vous pouvez le corriger dans un éditeur de texte&#xa0;; «&#xa0;Enregistrer&#xa0;» le remplacerait par les réglages affichés dans la fenêtre.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is not plain text: it seems to be saved as UTF-16 or to hold binary data.</source>
        <translation>Le fichier n’est pas du texte brut&#xa0;: il semble enregistré en UTF-16 ou contenir des données binaires.</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <extracomment>The system&apos;s own words for the cause of a failure, on a line of their own.</extracomment>
        <translation>Détails&#xa0;: %1</translation>
    </message>
    <message>
        <source>A folder stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>Un dossier se trouve à l’emplacement du fichier. Renommez ou supprimez ce dossier, puis réessayez.</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <extracomment>Goes into &quot;This is not an ordinary file but %1.&quot;</extracomment>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>autre chose qu’un fichier</translation>
    </message>
    <message>
        <source>This is not an ordinary file but %1. Only ordinary files are read or written; remove it, then try again.</source>
        <translation>Ce n’est pas un fichier ordinaire mais %1. Seuls les fichiers ordinaires sont lus ou écrits&#xa0;; supprimez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <extracomment>Names a user who has no name on this system, by the user&apos;s number.</extracomment>
        <translation>utilisateur numéro %1</translation>
    </message>
    <message>
        <source>This is a symbolic link that belongs to another user (%1). Links are followed only when they are your own or the system&apos;s, so the file it leads to was neither read nor changed. Remove the link if you did not make it, then try again.</source>
        <translation>Il s’agit d’un lien symbolique qui appartient à un autre utilisateur (%1). Les liens ne sont suivis que s’ils vous appartiennent ou appartiennent au système&#xa0;; le fichier vers lequel il mène n’a donc été ni lu ni modifié. Supprimez le lien si vous ne l’avez pas créé, puis réessayez.</translation>
    </message>
    <message>
        <source>This is a symbolic link to &quot;%1&quot;, and there is no such file. A link is never followed to create a file, so nothing was created. Create that file or remove the link, then try again.</source>
        <translation>Il s’agit d’un lien symbolique vers «&#xa0;%1&#xa0;», et ce fichier n’existe pas. Un lien n’est jamais suivi pour créer un fichier&#xa0;; rien n’a donc été créé. Créez ce fichier ou supprimez le lien, puis réessayez.</translation>
    </message>
    <message>
        <source>This is a symbolic link that never reaches a file: its links lead round in a circle or through too many others. Correct or remove the link, then try again.</source>
        <translation>Il s’agit d’un lien symbolique qui n’aboutit jamais à un fichier&#xa0;: ses liens tournent en rond ou passent par trop d’autres. Corrigez ou supprimez le lien, puis réessayez.</translation>
    </message>
    <message>
        <source>The file cannot be reached.</source>
        <translation>Le fichier est inaccessible.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then try again.</source>
        <translation>Le fichier est protégé en écriture et n’a pas été modifié. Retirez la protection en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Le fichier n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>Le fichier n’a pas pu être lu jusqu’au bout.</translation>
    </message>
    <message>
        <source>The file was replaced by another one while it was being read or written, so it was left alone. Try again.</source>
        <translation>Le fichier a été remplacé par un autre pendant sa lecture ou son écriture&#xa0;; il n’a donc pas été touché. Réessayez.</translation>
    </message>
    <message>
        <source>Nothing was changed: the file still holds what it held before.</source>
        <translation>Rien n’a été modifié&#xa0;: le fichier contient toujours ce qu’il contenait avant.</translation>
    </message>
    <message>
        <source>Putting the old content back failed as well, so the file may now be incomplete; write it again once the problem is solved.</source>
        <translation>La remise en place de l’ancien contenu a également échoué&#xa0;; le fichier est donc peut-être incomplet. Écrivez-le à nouveau une fois le problème résolu.</translation>
    </message>
    <message>
        <source>The new content could not be written.</source>
        <translation>Le nouveau contenu n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The disk did not confirm that the new content is stored.</source>
        <translation>Le disque n’a pas confirmé que le nouveau contenu est stocké.</translation>
    </message>
    <message>
        <source>No new file could be made in its folder &quot;%1&quot;.</source>
        <translation>Aucun nouveau fichier n’a pu être créé dans son dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The new file could not take the place of the old one.</source>
        <translation>Le nouveau fichier n’a pas pu prendre la place de l’ancien.</translation>
    </message>
    <message>
        <source>The file is too large to be written over in place, so it was not changed.</source>
        <translation>Le fichier est trop gros pour être réécrit sur place&#xa0;; il n’a donc pas été modifié.</translation>
    </message>
    <message>
        <source>The file could not be cut to its new length.</source>
        <translation>Le fichier n’a pas pu être ramené à sa nouvelle longueur.</translation>
    </message>
    <message>
        <source>Cannot save the settings file &quot;%1&quot;.
%2</source>
        <translation>Impossible d’enregistrer le fichier de réglages «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;.
%2</source>
        <translation>Impossible de lire le fichier de réglages «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>The file was left as it is. Mend it in a text editor, then try again.</source>
        <translation>Le fichier a été laissé tel quel. Corrigez-le dans un éditeur de texte, puis réessayez.</translation>
    </message>
    <message>
        <source>Line %1 names the region &quot;%2&quot;, whose public holidays this program does not know.</source>
        <translation>La ligne %1 nomme la région «&#xa0;%2&#xa0;», dont ce programme ne connaît pas les jours fériés.</translation>
    </message>
    <message numerus="yes">
        <source>The file is too large to be a settings file: line %1 does not start within its first %Ln bytes.</source>
        <translation>
            <numerusform>Le fichier est trop volumineux pour un fichier de réglages&#xa0;: la ligne %1 ne commence pas dans ses %Ln premiers octets.</numerusform>
            <numerusform>Le fichier est trop volumineux pour un fichier de réglages&#xa0;: la ligne %1 ne commence pas dans ses %Ln premiers octets.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was read, but not all of it.
%2</source>
        <translation>Le fichier de réglages «&#xa0;%1&#xa0;» a été lu, mais pas entièrement.
%2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>Not every holiday name could be read. Names left out: %1, on these lines: %2. Each such line must hold a listed date as month/day/year, a tab and a name of at most %3 characters in UTF-8. All the dates were read. You can mend those lines in a text editor and read the file again; Save would write it without the names that were left out.</source>
        <translation>Certains noms de jours fériés n’ont pas pu être lus. Noms laissés de côté&#xa0;: %1, sur ces lignes&#xa0;: %2. Chacune de ces lignes doit contenir une date de la liste au format mois/jour/année, une tabulation et un nom d’au plus %3 caractères en UTF-8. Toutes les dates ont été lues. Vous pouvez corriger ces lignes dans un éditeur de texte et relire le fichier&#xa0;; Enregistrer l’écrirait sans les noms laissés de côté.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then try again.</source>
        <translation>Son dossier «&#xa0;%1&#xa0;» n’a pas pu être créé, rien n’a donc été enregistré. Vérifiez que vous pouvez le créer et qu’aucun fichier ne se trouve à sa place, puis réessayez.</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then try again.</source>
        <translation>Vous ne pouvez pas écrire dans le dossier du programme, et aucun dossier pour vos propres fichiers n’est connu (la variable d’environnement HOME manque peut-être). Lancez le programme depuis votre propre compte, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 is being saved by another program (PID %2).</source>
        <translation>%1 est en cours d’enregistrement par un autre programme (PID %2).</translation>
    </message>
    <message>
        <source>%1 is being saved by another program.</source>
        <translation>%1 est en cours d’enregistrement par un autre programme.</translation>
    </message>
    <message>
        <source>Nothing was written. Try again once the other program has finished.</source>
        <translation>Rien n’a été écrit. Réessayez quand l’autre programme aura terminé.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; does not exist.</source>
        <translation>Son dossier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the way to the file is a symbolic link that belongs to another user (%2). Links are followed only when they are your own or the system&apos;s, so it was not followed and nothing was read or changed. Remove the link if you did not make it, then try again.</source>
        <translation>«&#xa0;%1&#xa0;», sur le chemin du fichier, est un lien symbolique qui appartient à un autre utilisateur (%2). Les liens ne sont suivis que s’ils vous appartiennent ou appartiennent au système&#xa0;: il n’a donc pas été suivi, et rien n’a été lu ni modifié. Supprimez le lien si vous ne l’avez pas créé, puis réessayez.</translation>
    </message>
    <message>
        <source>The file was replaced by something else during the Save: what now stands in its place is not the file that was written, so the new settings may not be in it. Look at what is there, remove it if you did not put it there, then save again.</source>
        <translation>Le fichier a été remplacé par autre chose pendant l’enregistrement&#xa0;: ce qui se trouve maintenant à sa place n’est pas le fichier écrit, et les nouveaux réglages n’y sont peut-être pas. Regardez ce qui s’y trouve, supprimez-le si vous ne l’y avez pas mis, puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>Not every working day could be read. Lines left out: %1, on these lines: %2. Each such line must hold one date as month/day/year, each date once and at most %3 of them. The other dates were read. You can mend those lines in a text editor and read the file again; Save would write it without them.</source>
        <translation>Tous les jours ouvrés n’ont pas pu être lus. Lignes ignorées&#xa0;: %1, à savoir&#xa0;: %2. Chacune de ces lignes doit contenir une date au format mois/jour/année, chaque date une seule fois, et au plus %3 dates. Les autres dates ont été lues. Vous pouvez corriger ces lignes dans un éditeur de texte et relire le fichier&#xa0;; Enregistrer l’écrirait sans elles.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which is gone: there is no such file any more.</source>
        <translation>%1 est un lien symbolique vers %2, qui a disparu&#xa0;: ce fichier n’existe plus.</translation>
    </message>
    <message>
        <source>Not every line of the subscribed calendars could be read. Lines left out: %1, on these lines: %2. The other lines were read. The next refresh of a subscription fetches its days anew; Save would write the file without those lines.</source>
        <translation>Toutes les lignes des calendriers abonnés n’ont pas pu être lues. Lignes ignorées&#xa0;: %1, aux lignes&#xa0;: %2. Les autres lignes ont été lues. La prochaine actualisation d’un abonnement récupère ses jours à nouveau&#xa0;; Enregistrer écrirait le fichier sans ces lignes.</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileActions</name>
    <message>
        <source>The file&apos;s changes were merged in, and all is saved.</source>
        <extracomment>Told to a screen reader after Merge and Save.</extracomment>
        <translation>Les modifications du fichier ont été fusionnées, et tout est enregistré.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>The file was read.</source>
        <extracomment>Told to a screen reader after Read has read the file.</extracomment>
        <translation>Le fichier a été lu.</translation>
    </message>
    <message>
        <source>Merge Changes from the Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for taking in the changes another program had saved, when Save merged them.</extracomment>
        <translation>Fusionner les modifications du fichier de réglages</translation>
    </message>
    <message>
        <source>Read Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for Read.</extracomment>
        <translation>Charger le fichier de réglages</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileChoice</name>
    <message>
        <source>Open Settings File…</source>
        <translation>Ouvrir un fichier de réglages…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As…</source>
        <translation>Enregistrer les réglages sous…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Recent Settings Files</source>
        <translation>Fichiers de réglages récents</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>Enregistrer les réglages sous</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>Ouvrir un fichier de réglages</translation>
    </message>
    <message>
        <source>Settings files (*.dat)</source>
        <extracomment>The file dialog&apos;s filters: keep &quot;(*.dat)&quot; and &quot;(*)&quot; as they are.</extracomment>
        <translation>Fichiers de réglages (*.dat)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileNotice</name>
    <message>
        <source>Until it is read, the window counts with Saturday and Sunday off and no holidays.</source>
        <translation>Tant qu’il n’est pas chargé, la fenêtre compte avec un week-end le samedi et le dimanche, sans jours fériés.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Button of the notice about the settings file at the bottom of the window: takes the notice away.</extracomment>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Settings file notice</source>
        <extracomment>What a screen reader calls the notice about the settings file at the bottom of the window.</extracomment>
        <translation>Avis sur le fichier de réglages</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsUndoActions</name>
    <message>
        <source>Undo</source>
        <extracomment>The menu entry while there is nothing to undo; with a change to undo it reads &quot;Undo %1&quot;.</extracomment>
        <translation>Annuler</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>The menu entry while there is nothing to redo; with a change to redo it reads &quot;Redo %1&quot;.</extracomment>
        <translation>Rétablir</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The menu entry that undoes a change, %1 its name: &quot;Undo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The menu entry that does an undone change again, %1 its name: &quot;Redo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>daytab::StandardButtons</name>
    <message>
        <source>Save</source>
        <extracomment>A box&apos;s button that writes the settings file, as the window&apos;s Save button does: use the same word as that button.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>A box&apos;s button that lets the unsaved changes go: &quot;Don&apos;t Save&quot;.</extracomment>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A box&apos;s button that closes it and changes nothing.</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionActions</name>
    <message>
        <source>Subscribe to Calendar</source>
        <translation>S’abonner à un calendrier</translation>
    </message>
    <message>
        <source>The address of the published calendar (https://, http:// or webcal://):</source>
        <translation>L’adresse du calendrier publié (https://, http:// ou webcal://)&#xa0;:</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 n’est pas une adresse de calendrier&#xa0;: indiquez-en une qui commence par https://, http:// ou webcal://.</translation>
    </message>
    <message>
        <source>The calendar was fetched but could not be shown: %1</source>
        <translation>Le calendrier a été récupéré mais n’a pas pu être affiché&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Subscribed to %1: %Ln days.</source>
        <extracomment>Told once a subscription is stored: its name and how many days it gives.</extracomment>
        <translation>
            <numerusform>Abonné à %1&#xa0;: %Ln jour.</numerusform>
            <numerusform>Abonné à %1&#xa0;: %Ln jours.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no keyring to keep the calendar&apos;s password in: it is asked for again when the program starts next.</source>
        <translation>Aucun trousseau ne peut conserver le mot de passe du calendrier&#xa0;: il sera redemandé au prochain démarrage du programme.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionFetch</name>
    <message numerus="yes">
        <source>The server took longer than %Ln seconds to send the calendar.</source>
        <translation>
            <numerusform>Le serveur a mis plus de %Ln seconde à envoyer le calendrier.</numerusform>
            <numerusform>Le serveur a mis plus de %Ln secondes à envoyer le calendrier.</numerusform>
        </translation>
    </message>
    <message>
        <source>The calendar is larger than %1 MB.</source>
        <translation>Le calendrier dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>The server sent the request on more than %1 times.</source>
        <translation>Le serveur a redirigé la requête plus de %1 fois.</translation>
    </message>
    <message>
        <source>The server sent the request on from a secure address (https) to an insecure one (%1), which is not followed.</source>
        <translation>Le serveur a redirigé la requête d’une adresse sécurisée (https) vers une adresse non sécurisée (%1), ce qui n’est pas suivi.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is no web address.</source>
        <translation>Le serveur a redirigé la requête vers %1, qui n’est pas une adresse web.</translation>
    </message>
    <message>
        <source>The fetch was stopped.</source>
        <translation>La récupération a été arrêtée.</translation>
    </message>
    <message numerus="yes">
        <source>The server sent nothing for %Ln seconds.</source>
        <translation>
            <numerusform>Le serveur n’a rien envoyé pendant %Ln seconde.</numerusform>
            <numerusform>Le serveur n’a rien envoyé pendant %Ln secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Le serveur a répondu %1 %2.</translation>
    </message>
    <message>
        <source>The calendar could not be fetched: %1</source>
        <translation>Le calendrier n’a pas pu être récupéré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The server answered %1 instead of sending the calendar.</source>
        <translation>Le serveur a répondu %1 au lieu d’envoyer le calendrier.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionPasswordDialog</name>
    <message>
        <source>Calendar Password</source>
        <translation>Mot de passe du calendrier</translation>
    </message>
    <message>
        <source>The server of the calendar %1 asks for a user name and password. The password is kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>Le serveur du calendrier %1 demande un nom d’utilisateur et un mot de passe. Le mot de passe est conservé dans le trousseau du bureau, jamais dans le fichier de paramètres.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nom d’&amp;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionText</name>
    <message>
        <source>The calendar %1 could not be refreshed; its last good copy is kept and it will be tried again later.
%2</source>
        <translation>Le calendrier %1 n’a pas pu être actualisé&#xa0;; sa dernière bonne copie est gardée et il sera réessayé plus tard.
%2</translation>
    </message>
    <message>
        <source>The calendar %1 could not be fetched.
%2</source>
        <translation>Le calendrier %1 n’a pas pu être récupéré.
%2</translation>
    </message>
    <message>
        <source>The server asks for a user name and password.</source>
        <translation>Le serveur demande un nom d’utilisateur et un mot de passe.</translation>
    </message>
    <message>
        <source>The calendar %1 is no longer published (the server answered 410 Gone). The subscription ends, and its days no longer count.</source>
        <translation>Le calendrier %1 n’est plus publié (le serveur a répondu 410 Gone). L’abonnement prend fin et ses jours ne comptent plus.</translation>
    </message>
    <message>
        <source>The server answered 304 Not Modified to a first fetch.</source>
        <translation>Le serveur a répondu 304 Not Modified à une première récupération.</translation>
    </message>
    <message>
        <source>The calendar %1 has not changed.</source>
        <translation>Le calendrier %1 n’a pas changé.</translation>
    </message>
    <message>
        <source>The new copy gives %1 days where the last good one gave %2: it is taken for a broken calendar.</source>
        <translation>La nouvelle copie donne %1 jours là où la dernière bonne en donnait %2&#xa0;: elle est tenue pour un calendrier défectueux.</translation>
    </message>
    <message numerus="yes">
        <source>The calendar %1 gives %Ln days (%2).</source>
        <translation>
            <numerusform>Le calendrier %1 donne %Ln jour (%2).</numerusform>
            <numerusform>Le calendrier %1 donne %Ln jours (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daytab::WeekText</name>
    <message>
        <source>W</source>
        <extracomment>Over the column of ISO week numbers beside the month&apos;s rows: the locale&apos;s usual abbreviation of &quot;week&quot; (&quot;KW&quot; in German), in at most about 22 pixels.</extracomment>
        <translation>Sem</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>An ISO week number in words, in tooltips and for screen readers: &quot;Week 13&quot;.</extracomment>
        <translation>Semaine %1</translation>
    </message>
</context>
<context>
    <name>daytab::Weekdays</name>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
</context>
<context>
    <name>daytab::WindowAnnouncements</name>
    <message>
        <source>Resulting date: %1</source>
        <extracomment>What a screen reader is told when the calculator gives an answer: the date in the answer box (&quot;Resulting date: 1/4/2027&quot;).</extracomment>
        <translation>Date obtenue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <extracomment>Told to a screen reader when the title gets its mark &quot;*&quot;: the window shows settings that are not saved.</extracomment>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Aucune modification non enregistrée</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDatesPane</name>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Button of the working days&apos; page of the holiday list: takes the selected dates off the list of working days. &quot;&amp;&quot; goes before the letter that Alt presses it with.</extracomment>
        <translation>R&amp;etirer</translation>
    </message>
    <message>
        <source>Working days</source>
        <extracomment>The table of the user&apos;s working dates, for a screen reader.</extracomment>
        <translation>Jours ouvrés</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the working days&apos; table: the date, its weekday, and what the day would be if it were not worked (a weekend day, or the public holiday&apos;s name).</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Worked instead of</source>
        <translation>Travaillé au lieu de</translation>
    </message>
    <message>
        <source>weekend day</source>
        <extracomment>In the working days&apos; table: the date would be a weekend day.</extracomment>
        <translation>jour de week-end</translation>
    </message>
    <message>
        <source>(listed as a holiday: not worked)</source>
        <extracomment>In the working days&apos; table: the date is on the holiday list, which wins, so it is not worked.</extracomment>
        <translation>(dans la liste des jours fériés&#xa0;: non travaillé)</translation>
    </message>
    <message>
        <source>%1 of %2 working days listed</source>
        <extracomment>Above the working days&apos; table: how many working days are listed and how many the list holds, as in &quot;2 of 100 working days listed&quot;.</extracomment>
        <translation>%1 jours ouvrés sur %2 dans la liste</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDayText</name>
    <message>
        <source>working day (make-up day, %1)</source>
        <extracomment>A weekend date that the region&apos;s government made a working day in exchange for a day off elsewhere, with the region&apos;s code, as in &quot;working day (make-up day, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>jour ouvré (jour de récupération, %1)</translation>
    </message>
    <message>
        <source>working day (%1 worked, public holiday, %2)</source>
        <extracomment>A public holiday of the region that the user works: the holiday&apos;s name and the region&apos;s code, as in &quot;working day (Spring Festival worked, public holiday, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>jour ouvré (%1 travaillé, jour férié, %2)</translation>
    </message>
    <message>
        <source>working day (worked weekend day)</source>
        <extracomment>A weekend date that the user made a working day. Lower case: it follows a date.</extracomment>
        <translation>jour ouvré (jour de week-end travaillé)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell&apos;s tooltip: the long date and what kind of working day it is, as in &quot;Saturday, 14 February 2026: working day (make-up day, CN)&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDaysCount</name>
    <message numerus="yes">
        <source>%Ln working day(s)</source>
        <extracomment>The number of working days between two dates: the first line of the count that the window shows (&quot;4 working days&quot;).</extracomment>
        <translation>
            <numerusform>%Ln jour ouvré</numerusform>
            <numerusform>%Ln jours ouvrés</numerusform>
        </translation>
    </message>
    <message>
        <source>after %1 up to %2</source>
        <extracomment>The second line of the count: which days were counted, as the command line&apos;s --count counts them: those after the first date, up to and including the second.</extracomment>
        <translation>après le %1 jusqu’au %2</translation>
    </message>
</context>
</TS>
