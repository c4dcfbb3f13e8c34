<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CountWorkingDaysDialog</name>
    <message>
        <source>Count Working Days</source>
        <extracomment>Title of the dialog that counts the working days between two dates.</extracomment>
        <translation>Arbeitstage zählen</translation>
    </message>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days in the dialog.</extracomment>
        <translation>Gezählte Arbeitstage</translation>
    </message>
    <message>
        <source>C&amp;ount</source>
        <extracomment>Button of the dialog: counts the working days between the two dates.</extracomment>
        <translation>Z&amp;ählen</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <extracomment>The first of the two dates to count between; &amp; marks the key (Alt+F).</extracomment>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <extracomment>The second of the two dates to count between; &amp; marks the key (Alt+T).</extracomment>
        <translation>&amp;Bis:</translation>
    </message>
</context>
<context>
    <name>MonthViewAccessible</name>
    <message>
        <source>No date</source>
        <extracomment>What a screen reader says for an empty cell of the month view.</extracomment>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>non-working day</source>
        <extracomment>What a screen reader says after a weekday&apos;s name or a date: whether it is a working day. Lower case, as it follows the name.</extracomment>
        <translation>freier Tag</translation>
    </message>
    <message>
        <source>working day</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>working day, other month</source>
        <translation>Arbeitstag, anderer Monat</translation>
    </message>
    <message>
        <source>non-working day, other month</source>
        <translation>freier Tag, anderer Monat</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>What a screen reader says of a holiday with a name, after its date: %1 whether it is a working day, %2 the name (&quot;non-working day; Christmas Day&quot;, &quot;non-working day; Easter Monday (public holiday, DE-BY)&quot;).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader is told of a day just marked: its date (or weekday) and its description, &quot;Friday, January 1, 2027: non-working day&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, today</source>
        <extracomment>What a screen reader says of today&apos;s cell after its description: &quot;working day, today&quot;. Lower case, as it follows the description.</extracomment>
        <translation>%1, heute</translation>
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
        <translation>Das ist kein Datum. Geben Sie ein Datum wie %1 ein.</translation>
    </message>
    <message>
        <source>The number of working days must lie from %1 to %2.</source>
        <translation>Die Anzahl der Arbeitstage muss zwischen %1 und %2 liegen.</translation>
    </message>
</context>
<context>
    <name>daytab::CommandLine</name>
    <message>
        <source>Print the date N working days after each DATE, or after each date read from standard input, one a line, when no DATE is given.</source>
        <translation>Das Datum N Arbeitstage nach jedem DATE ausgeben oder, wenn kein DATE angegeben ist, nach jedem Datum aus der Standardeingabe (eines je Zeile).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The name of --add&apos;s and --subtract&apos;s value in --help: a count of working days.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Print the number of working days after FROM up to and including TO (negative when TO lies before FROM).</source>
        <translation>Die Anzahl der Arbeitstage nach FROM bis einschließlich TO ausgeben (negativ, wenn TO vor FROM liegt).</translation>
    </message>
    <message>
        <source>Read the weekend days and holidays from FILE instead of the file the window&apos;s Read reads.</source>
        <translation>Die Wochenendtage und Feiertage aus FILE lesen statt aus der Datei, die „Laden“ im Fenster liest.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of an option&apos;s value in --help: a file&apos;s name.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Print dates in the locale&apos;s short form instead of YYYY-MM-DD.</source>
        <translation>Datumsangaben in der Kurzform des Gebietsschemas statt als YYYY-MM-DD ausgeben.</translation>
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
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 is not a date; give it as YYYY-MM-DD or in your locale&apos;s short form, such as %2.</source>
        <translation>%1 ist kein Datum; geben Sie es als YYYY-MM-DD oder in der Kurzform Ihres Gebietsschemas an, etwa %2.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ zeigt weitere Informationen an.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file.</source>
        <translation>--settings erwartet einen Dateinamen.</translation>
    </message>
    <message numerus="yes">
        <source>--count needs two dates, FROM and TO, not %Ln.</source>
        <translation>
            <numerusform>--count erwartet zwei Datumsangaben, FROM und TO, nicht eine.</numerusform>
            <numerusform>--count erwartet zwei Datumsangaben, FROM und TO, nicht %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>The count %1 is not a number from -32768 to 32767.</source>
        <translation>Die Anzahl %1 ist keine Zahl von -32768 bis 32767.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and no holidays.</source>
        <translation>Keine Einstellungsdatei %1; es wird mit freiem Samstag und Sonntag und ohne Feiertage gezählt.</translation>
    </message>
    <message>
        <source>Cannot write the answers to standard output.</source>
        <translation>Die Antworten können nicht auf die Standardausgabe geschrieben werden.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>A line of standard input, by its number, and what is wrong with it.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Add the holidays of the iCalendar file FILE to the settings file, as the window&apos;s Save writes it.</source>
        <translation>Die Feiertage der iCalendar-Datei FILE der Einstellungsdatei hinzufügen, so wie „Speichern“ im Fenster sie schreibt.</translation>
    </message>
    <message>
        <source>A-B</source>
        <extracomment>The name of --years&apos; value in --help: two years, the first and the last.</extracomment>
        <translation>A-B</translation>
    </message>
    <message>
        <source>Write the holidays of the settings file to the iCalendar file FILE.</source>
        <translation>Die Feiertage der Einstellungsdatei in die iCalendar-Datei FILE schreiben.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off and no holidays.</source>
        <translation>Keine Einstellungsdatei %1; begonnen wird mit freiem Samstag und Sonntag und ohne Feiertage.</translation>
    </message>
    <message>
        <source>Print the date N working days before each DATE, or before each date read from standard input, one a line, when no DATE is given.</source>
        <translation>Das Datum N Arbeitstage vor jedem DATE ausgeben oder, wenn kein DATE angegeben ist, vor jedem Datum aus der Standardeingabe (eines je Zeile).</translation>
    </message>
    <message>
        <source>The start dates for --add and --subtract, or FROM and TO for --count.</source>
        <translation>Die Starttage für --add und --subtract oder FROM und TO für --count.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 ist mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>%1 needs the name of one file.</source>
        <translation>%1 braucht den Namen einer Datei.</translation>
    </message>
    <message>
        <source>%1 takes no dates: %2.</source>
        <translation>%1 erwartet keine Datumsangaben: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together. Only one of %3 can be given.</source>
        <translation>%1 und %2 können nicht zusammen verwendet werden. Nur eine der Optionen %3 kann angegeben werden.</translation>
    </message>
    <message>
        <source>%1 belongs to no option. Give --add N or --count FROM TO before the dates, or --import FILE or --export FILE.</source>
        <translation>%1 gehört zu keiner Option. Geben Sie vor den Datumsangaben --add N oder --count FROM TO an, oder --import FILE oder --export FILE.</translation>
    </message>
    <message>
        <source>%1 is no option. A date that starts with &quot;-&quot; must follow &quot;--&quot;, as in: %2 --add 5 -- %3</source>
        <translation>%1 ist keine Option. Ein Datum, das mit „-“ beginnt, muss nach „--“ stehen, etwa so: %2 --add 5 -- %3</translation>
    </message>
    <message>
        <source>line %1 is too long: a line may hold at most %2 bytes.</source>
        <translation>Zeile %1 ist zu lang: Eine Zeile darf höchstens %2 Byte enthalten.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --add counts forward, from the first working day on or after each date. To count back, use --subtract.</source>
        <translation>Die Anzahl %1 wird als 0 genommen: --add zählt vorwärts, ab dem ersten Arbeitstag am oder nach dem jeweiligen Datum. Zum Rückwärtszählen verwenden Sie --subtract.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --subtract counts back, from the last working day on or before each date. To count forward, use --add.</source>
        <translation>Die Anzahl %1 wird als 0 genommen: --subtract zählt rückwärts, ab dem letzten Arbeitstag am oder vor dem jeweiligen Datum. Zum Vorwärtszählen verwenden Sie --add.</translation>
    </message>
    <message>
        <source>The date that lies N working days after each DATE, one a line.  A DATE on a weekend day or a holiday counts from the first working day after it; a count of 0 or less answers with that working day.  N is read as the window&apos;s count box reads it (the number at its start, a fraction cut off) and must lie from -32768 to 32767.</source>
        <translation>Das Datum, das N Arbeitstage nach jedem DATE liegt, eines je Zeile.  Ein DATE an einem Wochenendtag oder Feiertag zählt ab dem ersten Arbeitstag danach; eine Anzahl von 0 oder weniger ergibt diesen Arbeitstag.  N wird gelesen, wie das Anzahlfeld des Fensters es liest (die Zahl an seinem Anfang, ohne Nachkommastellen), und muss zwischen -32768 und 32767 liegen.</translation>
    </message>
    <message>
        <source>The date that lies N working days before each DATE, the mirror of --add: a DATE on a weekend day or a holiday counts from the last working day before it.</source>
        <translation>Das Datum, das N Arbeitstage vor jedem DATE liegt, das Gegenstück zu --add: Ein DATE an einem Wochenendtag oder Feiertag zählt ab dem letzten Arbeitstag davor.</translation>
    </message>
    <message>
        <source>Writes the holidays as an iCalendar file, one whole-day event each.</source>
        <translation>Schreibt die Feiertage als iCalendar-Datei, je einen ganztägigen Termin.</translation>
    </message>
    <message>
        <source>The number of working days after FROM up to and including TO; FROM itself is never counted.  Spreadsheet NETWORKDAYS counts FROM as well, and numpy&apos;s busday_count counts FROM but not TO, so their numbers can differ from this one by one.</source>
        <translation>Die Anzahl der Arbeitstage nach FROM bis einschließlich TO; FROM selbst zählt nie mit.  NETTOARBEITSTAGE in Tabellenkalkulationen zählt FROM mit, und busday_count von numpy zählt FROM, aber nicht TO; deren Ergebnisse können daher um eins von diesem abweichen.</translation>
    </message>
    <message>
        <source>Answers the working-day calculator in the terminal, with the weekend days and holidays of the settings file.</source>
        <translation>Beantwortet die Fragen des Arbeitstagerechners im Terminal, mit den Wochenendtagen und Feiertagen der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>Dates are read as YYYY-MM-DD or in any form the window&apos;s start box reads in your locale.</source>
        <translation>Datumsangaben werden als YYYY-MM-DD gelesen oder in jeder Form, die das Startfeld des Fensters in Ihrem Gebietsschema liest.</translation>
    </message>
    <message>
        <source>A date that starts with &quot;-&quot; goes after &quot;--&quot;.</source>
        <translation>Ein Datum, das mit „-“ beginnt, steht nach „--“.</translation>
    </message>
    <message>
        <source>Without DATE, --add and --subtract read the dates from standard input and write one line for each line read: the answer, or an empty line when there is none, with the reason and the line&apos;s number on standard error.</source>
        <translation>Ohne DATE lesen --add und --subtract die Datumsangaben von der Standardeingabe und schreiben für jede gelesene Zeile eine Zeile: die Antwort oder, wenn es keine gibt, eine leere Zeile, mit dem Grund und der Zeilennummer auf der Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>Without --settings the program reads the file the window&apos;s Read reads; when there is none it counts with Saturday and Sunday off and no holidays, and says so on standard error.</source>
        <translation>Ohne --settings liest das Programm die Datei, die „Laden“ im Fenster liest; gibt es keine, zählt es mit freiem Samstag und Sonntag und ohne Feiertage und meldet das auf der Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>Without options the program opens its window; given only the name of an .ics file, it opens the window and imports the file&apos;s holidays there.</source>
        <translation>Ohne Optionen öffnet das Programm sein Fenster; mit nur dem Namen einer .ics-Datei öffnet es das Fenster und importiert dort die Feiertage der Datei.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every question was answered, 1 when the settings file cannot be read or a line of standard input got no answer, 2 for a wrong use of the options.</source>
        <translation>Rückgabewert: 0, wenn jede Frage beantwortet wurde, 1, wenn die Einstellungsdatei nicht gelesen werden kann oder eine Zeile der Standardeingabe keine Antwort bekam, 2 bei falschem Gebrauch der Optionen.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie before %2.</source>
        <translation>Zu %1 gibt es keine Antwort: Sie läge vor dem %2.</translation>
    </message>
    <message>
        <source>Adds the holidays of an iCalendar file to the settings file, all of them or none, and says how many were added, already listed or skipped.  Only the days in the years A to B count, or in this year and the next, of single events and repeating ones alike; the days outside are counted apart.  --years all takes every year the file&apos;s dates reach, a repeating event without an end up to 2050.  Properties that carry no dates and cannot be read (such as an empty DESCRIPTION) are left out and counted; a damaged date refuses the file and names its line.</source>
        <translation>Fügt die Feiertage einer iCalendar-Datei der Einstellungsdatei hinzu, alle oder keinen, und meldet, wie viele hinzugefügt wurden, schon eingetragen waren oder übersprungen wurden.  Nur die Tage der Jahre A bis B zählen, oder dieses und des nächsten Jahres, bei einzelnen wie bei wiederkehrenden Terminen; die Tage außerhalb werden eigens gezählt.  --years all nimmt jedes Jahr, das die Termine der Datei erreichen, einen wiederkehrenden Termin ohne Ende bis 2050.  Eigenschaften ohne Datumsangaben, die sich nicht lesen lassen (etwa eine leere DESCRIPTION), werden ausgelassen und gezählt; ein beschädigtes Datum weist die Datei zurück und nennt seine Zeile.</translation>
    </message>
    <message>
        <source>The years %1 are in the wrong order: give the first year first, as in %2-%3.</source>
        <translation>Die Jahre %1 stehen in der falschen Reihenfolge: Geben Sie das erste Jahr zuerst an, etwa %2-%3.</translation>
    </message>
    <message>
        <source>It has no entry %1: it is not this program&apos;s window library.</source>
        <translation>Ihr fehlt der Einstieg %1: Sie ist nicht die Fensterbibliothek dieses Programms.</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 could not be loaded.
%2</source>
        <translation>Das Fenster kann nicht geöffnet werden: Seine Bibliothek %1 konnte nicht geladen werden.
%2</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 is missing. It was looked for as %2. Install the program again, or copy the library beside the program.</source>
        <translation>Das Fenster kann nicht geöffnet werden: Seine Bibliothek %1 fehlt. Gesucht wurde sie als %2. Installieren Sie das Programm erneut, oder kopieren Sie die Bibliothek neben das Programm.</translation>
    </message>
    <message>
        <source>%1 lies outside the calendar, which runs from %2 to %3.</source>
        <translation>%1 liegt außerhalb des Kalenders, der vom %2 bis zum %3 reicht.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie after %2.</source>
        <translation>Zu %1 gibt es keine Antwort: Sie läge nach dem %2.</translation>
    </message>
    <message>
        <source>Count the public holidays of the region CODE (such as DE-BY) instead of the settings file&apos;s region; none counts none.</source>
        <translation>Die gesetzlichen Feiertage der Region CODE (etwa DE-BY) statt der Region der Einstellungsdatei zählen; none zählt keine.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Write the region CODE into the settings file, as the window&apos;s Save writes it; none removes it.</source>
        <translation>Die Region CODE in die Einstellungsdatei schreiben, so wie „Speichern“ im Fenster sie schreibt; none entfernt sie.</translation>
    </message>
    <message>
        <source>List the regions whose public holidays are built in: the code, the name and the years with data.</source>
        <translation>Die Regionen auflisten, deren gesetzliche Feiertage eingebaut sind: Code, Name und die Jahre mit Daten.</translation>
    </message>
    <message>
        <source>--region does not go with %1.</source>
        <translation>--region geht nicht mit %1 zusammen.</translation>
    </message>
    <message>
        <source>There are no public holidays for the region %1; give a code that --regions lists, such as DE-BY, or none.</source>
        <translation>Für die Region %1 gibt es keine gesetzlichen Feiertage; geben Sie einen Code an, den --regions auflistet, etwa DE-BY, oder none.</translation>
    </message>
    <message>
        <source>%1 is not a date: %2 is a %3, not a %4.</source>
        <translation>%1 ist kein Datum: Der %2 ist ein %3, kein %4.</translation>
    </message>
    <message>
        <source>Remove the holidays before DATE from the settings file, as the window&apos;s Save writes it, and say how many were removed.</source>
        <translation>Die Feiertage vor DATE aus der Einstellungsdatei entfernen, so wie „Speichern“ im Fenster sie schreibt, und angeben, wie viele entfernt wurden.</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Removes every holiday before DATE, saves the settings file and says how many were removed.</source>
        <translation>Entfernt alle Feiertage vor DATE, speichert die Einstellungsdatei und gibt an, wie viele entfernt wurden.</translation>
    </message>
    <message>
        <source>--import names each date it adds after the SUMMARY of its events (a date already listed keeps its own name) and then lists the dates added as --list does; --export writes each holiday&apos;s name as its event&apos;s SUMMARY.</source>
        <translation>--import benennt jedes hinzugefügte Datum nach dem SUMMARY seiner Termine (ein bereits aufgeführtes Datum behält seinen eigenen Namen) und listet die hinzugefügten Tage dann wie --list auf; --export schreibt den Namen jedes Feiertags als SUMMARY seines Termins.</translation>
    </message>
    <message>
        <source>Nothing to do: give --add N or --count FROM TO, --import FILE or --export FILE, --list or --remove-before DATE.</source>
        <translation>Nichts zu tun: Geben Sie --add N oder --count FROM TO, --import FILE oder --export FILE, --list oder --remove-before DATE an.</translation>
    </message>
    <message>
        <source>Holidays removed: %1, still listed: %2</source>
        <translation>Entfernte Feiertage: %1, noch aufgeführt: %2</translation>
    </message>
    <message>
        <source>Print the holidays of the settings file, one a line: the date as YYYY-MM-DD, a tab, the weekday in English, a tab and the name; then the working days, each with a fourth field &quot;working&quot;.</source>
        <translation>Die Feiertage der Einstellungsdatei ausgeben, einen pro Zeile: das Datum als JJJJ-MM-TT, ein Tabulator, der Wochentag auf Englisch, ein Tabulator und der Name; danach die Arbeitstage, jeweils mit einem vierten Feld „working“.</translation>
    </message>
    <message>
        <source>Make DATE a working day in the settings file, as the window&apos;s Working Day does: a weekend date or a public holiday becomes a working date.</source>
        <translation>DATUM in der Einstellungsdatei zum Arbeitstag machen, wie es „Arbeitstag“ im Fenster tut: ein Wochenendtag oder gesetzlicher Feiertag wird zum Arbeitstag.</translation>
    </message>
    <message>
        <source>Make DATE a non-working day in the settings file, as the window&apos;s Non-Working Day does: a working date is taken off its list.</source>
        <translation>DATUM in der Einstellungsdatei zum freien Tag machen, wie es „Freier Tag“ im Fenster tut: ein Arbeitstag wird von seiner Liste genommen.</translation>
    </message>
    <message>
        <source>Prints the holidays, one a line: YYYY-MM-DD, a tab, the weekday in English, a tab and the holiday&apos;s name (empty when it has none).  Prints nothing when there are none.  The working days (weekend dates and public holidays that are worked) follow on lines of their own with a fourth field, &quot;working&quot;: 2026-02-14, Saturday, the name (&quot;Make-up day (CN)&quot; for a region&apos;s, empty for your own) and &quot;working&quot;, separated by tabs.</source>
        <translation>Gibt die Feiertage aus, einen pro Zeile: JJJJ-MM-TT, ein Tabulator, der Wochentag auf Englisch, ein Tabulator und der Name des Feiertags (leer, wenn er keinen hat).  Gibt nichts aus, wenn es keine gibt.  Die Arbeitstage (Wochenendtage und gesetzliche Feiertage, an denen gearbeitet wird) folgen in eigenen Zeilen mit einem vierten Feld „working“: 2026-02-14, Saturday, der Name („Make-up day (CN)“ für einen der Region, leer für Ihre eigenen) und „working“, durch Tabulatoren getrennt.</translation>
    </message>
    <message>
        <source>--work makes DATE a working day, as the window&apos;s Working Day does: a weekend date or a public holiday of the region becomes a working date, which --add, --subtract and --count then count; a holiday on DATE is taken off the list.  --no-work undoes it, as Non-Working Day does: a working date is taken off its list, and any other working day becomes a holiday.  Both save the settings file and say what DATE now is.</source>
        <translation>--work macht DATUM zum Arbeitstag, wie es „Arbeitstag“ im Fenster tut: ein Wochenendtag oder gesetzlicher Feiertag der Region wird zum Arbeitstag, den --add, --subtract und --count dann mitzählen; ein Feiertag an DATUM wird von der Liste genommen.  --no-work macht das rückgängig, wie „Freier Tag“: ein Arbeitstag wird von seiner Liste genommen, und jeder andere Arbeitstag wird zum Feiertag.  Beide speichern die Einstellungsdatei und sagen, was DATUM nun ist.</translation>
    </message>
    <message>
        <source>Cannot add more working days: the list holds %1 already. Remove some with --no-work first.</source>
        <translation>Es können keine weiteren Arbeitstage hinzugefügt werden: Die Liste enthält bereits %1. Entfernen Sie zuerst einige mit --no-work.</translation>
    </message>
    <message>
        <source>Cannot add more holidays: the list holds %1 already. Remove some with --remove-before first.</source>
        <translation>Es können keine weiteren Feiertage hinzugefügt werden: Die Liste enthält bereits %1. Entfernen Sie zuerst einige mit --remove-before.</translation>
    </message>
    <message>
        <source>%1 is a working day.</source>
        <translation>%1 ist ein Arbeitstag.</translation>
    </message>
    <message>
        <source>%1 is a non-working day.</source>
        <translation>%1 ist ein freier Tag.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s bank holidays too.</source>
        <translation>Mit --region oder --set-region: auch die Bankfeiertage der Region zählen.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s optional days off too.</source>
        <translation>Mit --region oder --set-region: auch die optionalen freien Tage der Region zählen.</translation>
    </message>
    <message>
        <source>With a region, --add, --subtract and --count count its public holidays too, and warn when an answer lies outside the years with data or in years whose holidays are only estimated.  --list and --export give its public holidays after the list, in the years A to B or in this year and the next, each name followed by the code in brackets.  --bank-holidays and --optional-days count its bank holidays and optional days off too.</source>
        <translation>Mit einer Region zählen --add, --subtract und --count auch ihre gesetzlichen Feiertage und warnen, wenn eine Antwort außerhalb der Jahre mit Daten liegt oder in Jahren, deren Feiertage nur geschätzt sind.  --list und --export geben ihre gesetzlichen Feiertage nach der Liste aus, in den Jahren A bis B oder in diesem und dem nächsten Jahr, jeden Namen gefolgt vom Code in Klammern.  --bank-holidays und --optional-days zählen auch ihre Bankfeiertage und optionalen freien Tage.</translation>
    </message>
    <message>
        <source>Lists the regions whose public holidays are built in, from date-holidays and chinese-days: the ISO code, the name and the years with data, one a line, and for a region whose later years are estimated, the last year with official data.</source>
        <translation>Listet die Regionen auf, deren gesetzliche Feiertage eingebaut sind (aus date-holidays und chinese-days): ISO-Code, Name und die Jahre mit Daten, eine Region pro Zeile, und bei einer Region, deren spätere Jahre geschätzt sind, das letzte Jahr mit amtlichen Daten.</translation>
    </message>
    <message>
        <source>Writes the region into the settings file: its public holidays then count as non-working days, as a region chosen in the window does; with --bank-holidays or --optional-days, those days too.  --set-region none removes it.  --region CODE uses a region for one run, in place of the file&apos;s.</source>
        <translation>Schreibt die Region in die Einstellungsdatei: Ihre gesetzlichen Feiertage zählen dann als arbeitsfreie Tage, wie bei einer im Fenster gewählten Region; mit --bank-holidays oder --optional-days auch diese Tage.  --set-region none entfernt sie.  --region CODE verwendet eine Region für einen Aufruf, anstelle der aus der Datei.</translation>
    </message>
    <message>
        <source>%1 goes with --region or --set-region.</source>
        <translation>%1 gehört zu --region oder --set-region.</translation>
    </message>
    <message>
        <source>%1 needs a region, not none.</source>
        <translation>%1 braucht eine Region, nicht none.</translation>
    </message>
    <message>
        <source>With --import: take the dates of the years A to B instead of this year and the next; a single year A takes that year alone; &quot;all&quot; takes every year the file&apos;s dates reach.</source>
        <translation>Mit --import: die Tage der Jahre A bis B statt dieses und des nächsten Jahres übernehmen; ein einzelnes Jahr A nimmt nur dieses Jahr; „all“ nimmt jedes Jahr, das die Termine der Datei erreichen.</translation>
    </message>
    <message>
        <source>There is no calendar file &quot;%1&quot;.</source>
        <translation>Es gibt keine Kalenderdatei „%1“.</translation>
    </message>
    <message>
        <source>The calendar file &quot;%1&quot; cannot be read.</source>
        <translation>Die Kalenderdatei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The years %1 are neither one year nor two years from 1 to 9999, such as 2027 or 2027-2028.</source>
        <translation>Die Jahresangabe %1 nennt weder ein Jahr noch zwei Jahre von 1 bis 9999, etwa 2027 oder 2027-2028.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>Keine Einstellungsdatei %1; es wird mit freiem Samstag und Sonntag und den gesetzlichen Feiertagen von %2 gezählt.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off, an empty holiday list and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>Keine Einstellungsdatei %1; es wird mit freiem Samstag und Sonntag, leerer Feiertagsliste und den gesetzlichen Feiertagen von %2 begonnen.</translation>
    </message>
    <message>
        <source>Subscribe to the calendar published at URL (https://, http:// or webcal://): fetch it, keep its days in the settings file and count them besides the holiday list.</source>
        <translation>Den unter URL veröffentlichten Kalender abonnieren (https://, http:// oder webcal://): ihn abrufen, seine Tage in der Einstellungsdatei behalten und sie neben der Feiertagsliste zählen.</translation>
    </message>
    <message>
        <source>URL</source>
        <extracomment>The name of an option&apos;s value in --help: a web address.</extracomment>
        <translation>URL</translation>
    </message>
    <message>
        <source>List the subscribed calendars: the address, the name, the days kept, the last good fetch and the next one due.</source>
        <translation>Die abonnierten Kalender auflisten: Adresse, Name, behaltene Tage, letzter erfolgreicher Abruf und der nächste fällige.</translation>
    </message>
    <message>
        <source>Fetch every subscribed calendar now and keep the new copies.</source>
        <translation>Jeden abonnierten Kalender jetzt abrufen und die neuen Fassungen behalten.</translation>
    </message>
    <message>
        <source>End the subscription to the calendar at URL.</source>
        <translation>Das Abonnement des Kalenders unter URL beenden.</translation>
    </message>
    <message>
        <source>Subscribes to a calendar that is published at an address, as companies, schools and governments publish their closing days: fetches it, says what it gives as --import does, and keeps the last good copy of its days in the settings file, apart from the holiday list.  Its days count as non-working days, in this year and the next at each fetch unless --years fixes the years.  --refresh fetches every subscription again (asking the server only for a changed copy); a fetch that fails or gives a broken calendar keeps the last good copy and says so.  --subscriptions lists them, --unsubscribe URL ends one.  --add, --subtract, --count and --list use the last good copies and never wait for the network.</source>
        <translation>Abonniert einen Kalender, der unter einer Adresse veröffentlicht ist, wie Firmen, Schulen und Behörden ihre Schließtage veröffentlichen: ruft ihn ab, sagt wie --import, was er ergibt, und behält die letzte gute Fassung seiner Tage in der Einstellungsdatei, getrennt von der Feiertagsliste.  Seine Tage zählen als arbeitsfreie Tage, bei jedem Abruf im laufenden und im nächsten Jahr, sofern --years die Jahre nicht festlegt.  --refresh ruft jedes Abonnement erneut ab (und fragt den Server nur nach einer geänderten Fassung); ein Abruf, der scheitert oder einen kaputten Kalender liefert, behält die letzte gute Fassung und sagt das.  --subscriptions listet sie auf, --unsubscribe URL beendet eines.  --add, --subtract, --count und --list verwenden die letzten guten Fassungen und warten nie auf das Netz.</translation>
    </message>
    <message>
        <source>--years goes with --import, --export, --list and --subscribe only.</source>
        <translation>--years gehört nur zu --import, --export, --list und --subscribe.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar at %1.</source>
        <translation>Kalender unter %1 abonniert.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar %1 at %2.</source>
        <translation>Kalender %1 unter %2 abonniert.</translation>
    </message>
    <message>
        <source>Days: %1 (%2)</source>
        <translation>Tage: %1 (%2)</translation>
    </message>
    <message>
        <source>On your holiday list already: %1, on weekend days: %2</source>
        <translation>Schon auf Ihrer Feiertagsliste: %1, auf Wochenendtagen: %2</translation>
    </message>
    <message>
        <source>They count besides your holiday list and take none of its room.</source>
        <translation>Sie zählen neben Ihrer Feiertagsliste und belegen keinen Platz darin.</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 ist keine Kalenderadresse: Geben Sie eine an, die mit https://, http:// oder webcal:// beginnt.</translation>
    </message>
    <message>
        <source>There are %1 subscriptions already, as many as the settings file keeps. Remove one with --unsubscribe first.</source>
        <translation>Es gibt schon %1 Abonnements, so viele, wie die Einstellungsdatei aufnimmt. Entfernen Sie zuerst eines mit --unsubscribe.</translation>
    </message>
    <message>
        <source>There are no subscriptions to refresh.</source>
        <translation>Es gibt keine Abonnements zum Aktualisieren.</translation>
    </message>
    <message>
        <source>There is no subscription to %1.</source>
        <translation>Es gibt kein Abonnement von %1.</translation>
    </message>
    <message>
        <source>The subscription to %1 was removed.</source>
        <translation>Das Abonnement von %1 wurde entfernt.</translation>
    </message>
    <message>
        <source>warning: there is no keyring to keep the password in: it is asked for again at each fetch.</source>
        <translation>Warnung: Es gibt keinen Schlüsselbund, der das Passwort aufbewahrt; es wird bei jedem Abruf erneut erfragt.</translation>
    </message>
    <message>
        <source>Give the command on a terminal to type them; the password is then kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>Geben Sie den Befehl in einem Terminal ein, um sie einzutippen; das Passwort wird dann im Schlüsselbund der Arbeitsumgebung aufbewahrt, nie in der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>The calendar at %1 asks for a user name and password.</source>
        <translation>Der Kalender unter %1 verlangt einen Benutzernamen und ein Passwort.</translation>
    </message>
    <message>
        <source>User name: </source>
        <extracomment>Asked on the terminal; the user name offered is in brackets, taken by pressing Enter.</extracomment>
        <translation>Benutzername: </translation>
    </message>
    <message>
        <source>User name [%1]: </source>
        <translation>Benutzername [%1]: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Passwort: </translation>
    </message>
    <message>
        <source>warning: public holidays of %1 are known for %2–%3 only; days outside those years are counted without them.</source>
        <extracomment>%1 a region&apos;s code, %2–%3 the years of its data.</extracomment>
        <translation>Warnung: Gesetzliche Feiertage von %1 sind nur für %2–%3 bekannt; Tage außerhalb dieser Jahre werden ohne sie gezählt.</translation>
    </message>
    <message>
        <source>warning: the public holidays of %1 after %2 are estimated, as the official list for those years is not published yet; they are counted as the rules give them.</source>
        <extracomment>%1 a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>Warnung: Die gesetzlichen Feiertage von %1 nach %2 sind geschätzt, da die amtliche Liste für diese Jahre noch nicht veröffentlicht ist; sie werden so gezählt, wie die Regeln sie ergeben.</translation>
    </message>
</context>
<context>
    <name>daytab::DateText</name>
    <message>
        <source>MMM yyyy</source>
        <extracomment>The month title above the month view, as a date format: MMM is the abbreviated name of the month, MMMM its full name (both as they stand alone, in the nominative), M its number and yyyy the year; text in single quotes is shown as it stands. The title must fit in about 170 pixels.</extracomment>
        <translation>MMMM yyyy</translation>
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
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: writes the weekend days and holidays to the settings file. Short: the button is about 57 pixels wide.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: loads the weekend days and holidays from the settings file, in place of those the window shows. Short: the button is about 57 pixels wide.</extracomment>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Previous year</source>
        <extracomment>What a screen reader says for the buttons &quot;&lt;&lt;&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; and &quot;&gt;&gt;&quot;.</extracomment>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Month/Year</source>
        <extracomment>Stands in the month title only until the first month is shown.</extracomment>
        <translation>Monat/Jahr</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Monatsansicht</translation>
    </message>
    <message>
        <source>Make</source>
        <extracomment>Caption of the frame that holds the two choices &quot;Working Day&quot; and &quot;Non-Working Day&quot;: a click on one makes the selected day or weekday that (as in &quot;Make it a working day&quot;). One short word or two.</extracomment>
        <translation>Markieren als</translation>
    </message>
    <message>
        <source>Working Day</source>
        <extracomment>A choice that makes the selected date, or every such weekday, a working day. At most about 89 pixels wide.</extracomment>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <extracomment>A choice that makes the selected date a holiday, or every such weekday a weekend day. At most about 89 pixels wide.</extracomment>
        <translation>Freier Tag</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <extracomment>What a screen reader says for the arrow that marks the status of the selection.</extracomment>
        <translation>Als Arbeitstag angezeigt</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>Als freier Tag angezeigt</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <extracomment>Caption of the frame of the calculator: a start date plus a number of working days gives the resulting date. At most about 110 pixels.</extracomment>
        <translation>Arbeitstagerechner</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>Between the start date above it and the number of working days below it: the start date plus that many working days. About 41 pixels.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>Anzahl der Arbeitstage</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <extracomment>Stands after the box with the number of working days, as the unit of that number (&quot;5 working days&quot;). About 57 pixels.</extracomment>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>Ergebnisdatum</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <extracomment>The holiday list is full (it holds at most 100 dates).</extracomment>
        <translation>Es können keine weiteren Feiertage hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Title of the box that says the list of working dates is full.
----------
Title of the box that says the holiday list is full.</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <extracomment>The key of the choice &quot;Working Day&quot;: Alt and a letter of its translated caption, not one of the other choice&apos;s key. Where the caption has no letter the keyboard types (Japanese, Chinese), the caption shows the letter in brackets, as in &quot;営業日(W)&quot;.</extracomment>
        <translation>Alt+A</translation>
        <extra-caption>Working Day</extra-caption>
    </message>
    <message>
        <source>Alt+N</source>
        <extracomment>The key of the choice &quot;Non-Working Day&quot;: Alt and a letter of its translated caption, not one of the other choice&apos;s key. Where the caption has no letter the keyboard types (Japanese, Chinese), the caption shows the letter in brackets, as in &quot;休業日(N)&quot;.</extracomment>
        <translation>Alt+F</translation>
        <extra-caption>Non-Working Day</extra-caption>
    </message>
    <message>
        <source>Current status of the selection</source>
        <translation>Aktueller Status der Auswahl</translation>
    </message>
    <message>
        <source>Cannot Add More Working Days</source>
        <extracomment>The list of working dates is full (it holds at most 100 dates).</extracomment>
        <translation>Es können keine weiteren Arbeitstage hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Mark Every %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a working day: &quot;Mark Every Saturday Working&quot;.</extracomment>
        <translation>Jeden %1 als Arbeitstag markieren</translation>
    </message>
    <message>
        <source>Mark Every %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a weekend day: &quot;Mark Every Saturday Non-Working&quot;.</extracomment>
        <translation>Jeden %1 als freien Tag markieren</translation>
    </message>
    <message>
        <source>Mark %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a working day: &quot;Mark 14/02/2026 Working&quot;.</extracomment>
        <translation>%1 als Arbeitstag markieren</translation>
    </message>
    <message>
        <source>Mark %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a non-working day: &quot;Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>%1 als freien Tag markieren</translation>
    </message>
    <message>
        <source>Holiday List…</source>
        <translation>Feiertagsliste…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::FileQuestions</name>
    <message>
        <source>%1 holds 1 holiday and a weekend that this window has not read.</source>
        <translation>%1 enthält 1 Feiertag und Wochenendtage, die dieses Fenster nicht geladen hat.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays and a weekend that this window has not read.</source>
        <translation>
            <numerusform>%1 enthält %Ln Feiertag und Wochenendtage, die dieses Fenster nicht geladen hat.</numerusform>
            <numerusform>%1 enthält %Ln Feiertage und Wochenendtage, die dieses Fenster nicht geladen hat.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds 1 holiday that this window has not read.</source>
        <translation>%1 enthält 1 Feiertag, den dieses Fenster nicht geladen hat.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays that this window has not read.</source>
        <translation>
            <numerusform>%1 enthält %Ln Feiertag, den dieses Fenster nicht geladen hat.</numerusform>
            <numerusform>%1 enthält %Ln Feiertage, die dieses Fenster nicht geladen hat.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds a weekend that this window has not read.</source>
        <translation>%1 enthält Wochenendtage, die dieses Fenster nicht geladen hat.</translation>
    </message>
    <message>
        <source>%1 gives 1 holiday another name than this window does.</source>
        <translation>%1 gibt 1 Feiertag einen anderen Namen als dieses Fenster.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %Ln holidays other names than this window does.</source>
        <translation>
            <numerusform>%1 gibt %Ln Feiertag einen anderen Namen als dieses Fenster.</numerusform>
            <numerusform>%1 gibt %Ln Feiertagen andere Namen als dieses Fenster.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no region, unlike this window.</source>
        <translation>%1 enthält keine Region, anders als dieses Fenster.</translation>
    </message>
    <message>
        <source>%1 holds the region %2, which this window has not read.</source>
        <translation>%1 enthält die Region %2, die dieses Fenster nicht geladen hat.</translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the holidays that this window shows.</source>
        <translation>
            <numerusform>In %1 fehlt %Ln der Feiertage, die dieses Fenster zeigt.</numerusform>
            <numerusform>In %1 fehlen %Ln der Feiertage, die dieses Fenster zeigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed since this window last read or saved it.</source>
        <translation>%1 wurde geändert, seit dieses Fenster die Datei zuletzt geladen oder gespeichert hat.</translation>
    </message>
    <message>
        <source>Merge and Save keeps the changes of both. Replace writes only what this window shows.</source>
        <translation>„Zusammenführen und speichern“ behält die Änderungen beider Seiten. „Ersetzen“ schreibt nur, was dieses Fenster zeigt.</translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln holidays, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>Die beiden lassen sich nicht zusammenführen: Zusammen ergäben sie %Ln Feiertag, mehr als die %1, die die Liste fassen kann. „Ersetzen“ schreibt nur, was dieses Fenster zeigt.</numerusform>
            <numerusform>Die beiden lassen sich nicht zusammenführen: Zusammen ergäben sie %Ln Feiertage, mehr als die %1, die die Liste fassen kann. „Ersetzen“ schreibt nur, was dieses Fenster zeigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The two cannot be merged: together they would make all seven days of the week weekend days. Replace writes only what this window shows.</source>
        <translation>Die beiden lassen sich nicht zusammenführen: Zusammen würden alle sieben Wochentage zu Wochenendtagen. „Ersetzen“ schreibt nur, was dieses Fenster zeigt.</translation>
    </message>
    <message>
        <source>Replace writes the settings this window shows in its place. Cancel leaves the file as it is.</source>
        <translation>„Ersetzen“ schreibt an ihre Stelle die Einstellungen, die dieses Fenster zeigt. „Abbrechen“ lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>Merge and Save</source>
        <extracomment>Button: writes the window&apos;s changes and the file&apos;s together into the file.</extracomment>
        <translation>Zusammenführen und speichern</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button: writes what the window shows over the file, dropping the file&apos;s changes.</extracomment>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and read the file?</source>
        <translation>Die ungespeicherten Änderungen verwerfen und die Datei laden?</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and loads the settings file, as the window&apos;s &quot;Read&quot; button does; use the same word as that button.</extracomment>
        <translation>Laden</translation>
    </message>
    <message>
        <source>The weekend days or holidays have changed since they were last saved or read. Save them before the program ends?</source>
        <translation>Die Wochenendtage oder Feiertage wurden seit dem letzten Speichern oder Laden geändert. Vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>%1 holds 1 working day that this window has not read.</source>
        <translation>%1 enthält 1 Arbeitstag, den dieses Fenster nicht geladen hat.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln working days that this window has not read.</source>
        <translation>
            <numerusform>%1 enthält %Ln Arbeitstag, den dieses Fenster nicht geladen hat.</numerusform>
            <numerusform>%1 enthält %Ln Arbeitstage, die dieses Fenster nicht geladen hat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the working days that this window shows.</source>
        <translation>
            <numerusform>In %1 fehlt %Ln der Arbeitstage, die dieses Fenster zeigt.</numerusform>
            <numerusform>In %1 fehlen %Ln der Arbeitstage, die dieses Fenster zeigt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln working days, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>Die beiden lassen sich nicht zusammenführen: Zusammen ergäben sie %Ln Arbeitstag, mehr als die %1, die die Liste fassen kann. Ersetzen schreibt nur, was dieses Fenster zeigt.</numerusform>
            <numerusform>Die beiden lassen sich nicht zusammenführen: Zusammen ergäben sie %Ln Arbeitstage, mehr als die %1, die die Liste fassen kann. Ersetzen schreibt nur, was dieses Fenster zeigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was saved. Create that file again, or remove the link so that Save writes a file of its own in its place, then save again.</source>
        <translation>Es wurde nichts gespeichert. Legen Sie diese Datei wieder an, oder entfernen Sie die Verknüpfung, damit Speichern an ihrer Stelle eine eigene Datei schreibt, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1 holds subscribed calendars, or copies of them, that this window has not read.</source>
        <translation>%1 enthält abonnierte Kalender oder Fassungen davon, die dieses Fenster nicht gelesen hat.</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and open %1?</source>
        <extracomment>%1 the settings file to open.</extracomment>
        <translation>Die ungespeicherten Änderungen verwerfen und %1 öffnen?</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and opens another settings file, as &quot;Open Settings File…&quot; in the month view&apos;s menu does.</extracomment>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendar</name>
    <message>
        <source>(without a name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Skipped, events with times of day (meetings): %1</source>
        <translation>Übersprungen, Termine mit Uhrzeit (Besprechungen): %1</translation>
    </message>
    <message>
        <source>Skipped, cancelled events: %1</source>
        <translation>Übersprungen, abgesagte Termine: %1</translation>
    </message>
    <message>
        <source>Skipped, events without a date: %1</source>
        <translation>Übersprungen, Termine ohne Datum: %1</translation>
    </message>
    <message>
        <source>Skipped, dates before the year 1 or after the year 9999: %1</source>
        <translation>Übersprungen, Datumsangaben vor dem Jahr 1 oder nach dem Jahr 9999: %1</translation>
    </message>
    <message>
        <source>Cannot import holidays from the calendar file &quot;%1&quot;.
%2</source>
        <translation>Aus der Kalenderdatei „%1“ können keine Feiertage importiert werden.
%2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, too large for a calendar of holidays. Export fewer years from the calendar program, then import that file.</source>
        <translation>Die Datei ist größer als %1 MB und damit zu groß für einen Feiertagskalender. Exportieren Sie weniger Jahre aus dem Kalenderprogramm, und importieren Sie dann diese Datei.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it holds no calendar that can be read. Choose an .ics file exported by a calendar program.</source>
        <translation>Die Datei ist keine iCalendar-Datei: Sie enthält keinen lesbaren Kalender. Wählen Sie eine .ics-Datei, die ein Kalenderprogramm exportiert hat.</translation>
    </message>
    <message>
        <source>The file&apos;s parts lie inside one another more deeply than in any calendar, so it is not read. Choose an .ics file exported by a calendar program.</source>
        <translation>Die Teile der Datei sind tiefer ineinander verschachtelt als in jedem Kalender; sie wird daher nicht gelesen. Wählen Sie eine .ics-Datei, die ein Kalenderprogramm exportiert hat.</translation>
    </message>
    <message>
        <source>The calendar in the file holds no events, so there are no dates to import.</source>
        <translation>Der Kalender in der Datei enthält keine Termine; es gibt daher nichts zu importieren.</translation>
    </message>
    <message>
        <source>Holidays added: %1</source>
        <translation>Hinzugefügte Feiertage: %1</translation>
    </message>
    <message>
        <source>Already listed: %1</source>
        <translation>Schon eingetragen: %1</translation>
    </message>
    <message>
        <source>Holidays imported from the calendar file &quot;%1&quot;.
%2</source>
        <translation>Feiertage aus der Kalenderdatei „%1“ importiert.
%2</translation>
    </message>
    <message>
        <source>Non-working day</source>
        <translation>Freier Tag</translation>
    </message>
    <message>
        <source>Cannot export the holidays to the calendar file &quot;%1&quot;.
%2</source>
        <translation>Die Feiertage können nicht in die Kalenderdatei „%1“ exportiert werden.
%2</translation>
    </message>
    <message>
        <source>Skipped, events that end before they start: %1</source>
        <translation>Übersprungen, Termine, die enden, bevor sie beginnen: %1</translation>
    </message>
    <message>
        <source>Skipped, events with a negative length (DURATION): %1</source>
        <translation>Übersprungen, Termine mit negativer Dauer (DURATION): %1</translation>
    </message>
    <message>
        <source>Skipped, events and other parts after the end of the calendar (END:VCALENDAR): %1</source>
        <translation>Übersprungen, Termine und andere Teile nach dem Ende des Kalenders (END:VCALENDAR): %1</translation>
    </message>
    <message>
        <source>Skipped, dates outside %1: %2</source>
        <translation>Übersprungen, Tage außerhalb von %1: %2</translation>
    </message>
    <message>
        <source>Properties that could not be read, ignored: %1</source>
        <translation>Eigenschaften, die nicht gelesen werden konnten, ausgelassen: %1</translation>
    </message>
    <message>
        <source>Events that repeat without an end were counted up to %1.</source>
        <translation>Termine, die sich ohne Ende wiederholen, wurden bis %1 gezählt.</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 in Zeile %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>The reading of the file was stopped.</source>
        <translation>Das Lesen der Datei wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Part of the event &quot;%1&quot; cannot be read%2, so its dates are not certain. Correct the file or export it again.</source>
        <translation>Ein Teil des Termins „%1“ lässt sich nicht lesen%2, daher stehen seine Tage nicht sicher fest. Korrigieren Sie die Datei oder exportieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>Part of the time zone &quot;%1&quot; cannot be read%2, so the dates of its events are not certain. Correct the file or export it again.</source>
        <translation>Ein Teil der Zeitzone „%1“ lässt sich nicht lesen%2, daher stehen die Tage ihrer Termine nicht sicher fest. Korrigieren Sie die Datei oder exportieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; names a day or time that does not exist%2, such as a 13th month or 30 February. Correct the file or export it again.</source>
        <translation>Der Termin „%1“ nennt einen Tag oder eine Uhrzeit, die es nicht gibt%2, etwa einen 13. Monat oder den 30. Februar. Korrigieren Sie die Datei oder exportieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; repeats in a way that cannot be imported%2: more than one rule, an exception rule (EXRULE), repeats within a day, or extra periods. Export the calendar with single dates, or remove that event.</source>
        <translation>Der Termin „%1“ wiederholt sich auf eine Weise, die sich nicht importieren lässt%2: mehr als eine Regel, eine Ausnahmeregel (EXRULE), Wiederholungen innerhalb eines Tages oder zusätzliche Zeiträume. Exportieren Sie den Kalender mit einzelnen Terminen, oder entfernen Sie diesen Termin.</translation>
    </message>
    <message>
        <source>The file holds repeating events (&quot;%1&quot;%2), and their dates can only be worked out within the years %3 to %4. Choose years within them.</source>
        <translation>Die Datei enthält wiederkehrende Termine („%1“%2), und deren Tage lassen sich nur innerhalb der Jahre %3 bis %4 ausrechnen. Wählen Sie Jahre in diesem Bereich.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the event &quot;%1&quot;%2 repeats too often to be worked out for so many years. Choose fewer years, or export fewer events.</source>
        <translation>Dieser Kalender braucht zu lange zum Ausrechnen: Der Termin „%1“%2 wiederholt sich zu oft, um für so viele Jahre ausgerechnet zu werden. Wählen Sie weniger Jahre, oder exportieren Sie weniger Termine.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the time zone &quot;%1&quot;%2 changes its clocks far more often than any real time zone. Correct the file or export it again.</source>
        <translation>Dieser Kalender braucht zu lange zum Ausrechnen: Die Zeitzone „%1“%2 stellt ihre Uhren weit öfter um als jede echte Zeitzone. Korrigieren Sie die Datei oder exportieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>Dates in the file: %1, not listed yet: %2.</source>
        <translation>Tage in der Datei: %1, davon noch nicht eingetragen: %2.</translation>
    </message>
    <message>
        <source>By year: %1.</source>
        <translation>Nach Jahren: %1.</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2. Nothing was added.</source>
        <translation>Freie Plätze in der Feiertagsliste: %1 von %2. Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>Fewer years will fit: choose fewer years.</source>
        <translation>Weniger Jahre passen hinein: Wählen Sie weniger Jahre.</translation>
    </message>
    <message>
        <source>Not even one year&apos;s dates fit: remove holidays from the list first.</source>
        <translation>Nicht einmal die Tage eines Jahres passen hinein: Entfernen Sie zuerst Feiertage aus der Liste.</translation>
    </message>
    <message>
        <source>This is a folder, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>Dies ist ein Ordner, keine Kalenderdatei. Geben Sie stattdessen den Namen einer .ics-Datei an.</translation>
    </message>
    <message>
        <source>This is a named pipe, a device or a socket, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>Dies ist eine benannte Pipe, ein Gerät oder ein Socket, keine Kalenderdatei. Geben Sie stattdessen den Namen einer .ics-Datei an.</translation>
    </message>
    <message>
        <source>Working days in the file: %1, not listed yet: %2.</source>
        <translation>Arbeitstage in der Datei: %1, noch nicht aufgeführt: %2.</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2. Nothing was added.</source>
        <translation>Platz in der Liste der Arbeitstage: %1 von %2. Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>Choose fewer years, or remove working days from the list first.</source>
        <translation>Wählen Sie weniger Jahre, oder entfernen Sie zuerst Arbeitstage aus der Liste.</translation>
    </message>
    <message>
        <source>Working days added: %1</source>
        <translation>Arbeitstage hinzugefügt: %1</translation>
    </message>
    <message>
        <source>Working days already listed: %1</source>
        <translation>Arbeitstage bereits aufgeführt: %1</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>a yearly rule with BYMONTHDAY but without BYMONTH cannot be expanded correctly here</source>
        <translation>eine jährliche Regel mit BYMONTHDAY, aber ohne BYMONTH, lässt sich hier nicht richtig ausrechnen</translation>
    </message>
    <message>
        <source>a negative BYMONTHDAY in a daily rule cannot be expanded correctly here</source>
        <translation>ein negativer BYMONTHDAY in einer täglichen Regel lässt sich hier nicht richtig ausrechnen</translation>
    </message>
    <message>
        <source>BYSETPOS in a weekly rule cannot be expanded correctly here</source>
        <translation>BYSETPOS in einer wöchentlichen Regel lässt sich hier nicht richtig ausrechnen</translation>
    </message>
    <message>
        <source>BYYEARDAY together with BYMONTH cannot be expanded correctly here</source>
        <translation>BYYEARDAY zusammen mit BYMONTH lässt sich hier nicht richtig ausrechnen</translation>
    </message>
    <message>
        <source>BYWEEKNO with a week at the turn of the year, a week counted from the end of the year, or without BYDAY cannot be expanded correctly here</source>
        <translation>BYWEEKNO mit einer Woche um den Jahreswechsel, einer vom Jahresende an gezählten Woche oder ohne BYDAY lässt sich hier nicht richtig ausrechnen</translation>
    </message>
    <message>
        <source>the rule does not give the event&apos;s own start (DTSTART), which is always its first date</source>
        <translation>die Regel ergibt nicht den eigenen Beginn des Termins (DTSTART), der immer sein erstes Datum ist</translation>
    </message>
    <message>
        <source>The calendar library crashed.</source>
        <translation>Die Kalenderbibliothek ist dabei abgestürzt.</translation>
    </message>
    <message>
        <source>It took too long.</source>
        <translation>Es hat zu lange gebraucht.</translation>
    </message>
    <message>
        <source>It needed too much memory.</source>
        <translation>Es hat zu viel Speicher gebraucht.</translation>
    </message>
    <message>
        <source>Its answer was too long.</source>
        <translation>Seine Antwort war zu lang.</translation>
    </message>
    <message>
        <source>Its answer could not be understood.</source>
        <translation>Seine Antwort war unverständlich.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Es konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; cannot be imported%2: %3. Export the calendar with single dates, or remove that event.</source>
        <translation>Der Termin „%1“ lässt sich nicht importieren%2: %3. Exportieren Sie den Kalender mit einzelnen Terminen, oder entfernen Sie diesen Termin.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped on the rule on line %1 (%2). %3 Nothing was changed. Remove that event, or export the calendar again.</source>
        <translation>Dieser Kalender konnte nicht gelesen werden: Das Leseprogramm wurde bei der Regel in Zeile %1 (%2) beendet. %3 Es wurde nichts geändert. Entfernen Sie diesen Termin, oder exportieren Sie den Kalender erneut.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped. %1 Nothing was changed. Export the calendar again, or choose another file.</source>
        <translation>Dieser Kalender konnte nicht gelesen werden: Das Leseprogramm wurde beendet. %1 Es wurde nichts geändert. Exportieren Sie den Kalender erneut, oder wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates.</source>
        <translation>Nichts zu importieren: Die Datei enthält keine ganztägigen Termine.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates in %1.</source>
        <translation>Nichts zu importieren: Die Datei enthält keine ganztägigen Termine in %1.</translation>
    </message>
    <message>
        <source>The file&apos;s dates do not fit even for one year: each year gives more than the %1 dates the list can hold.</source>
        <translation>Die Tage der Datei passen nicht einmal für ein Jahr: Jedes Jahr ergibt mehr als die %1 Tage, die die Liste fassen kann.</translation>
    </message>
    <message>
        <source>The calendar ends before its END:VCALENDAR line: it came cut off.</source>
        <translation>Der Kalender endet vor seiner Zeile END:VCALENDAR: Er kam abgeschnitten an.</translation>
    </message>
    <message>
        <source>The calendar gives %1 days for %2, more than the %3 a subscription can keep. Subscribe for fewer years.</source>
        <translation>Der Kalender ergibt %1 Tage für %2, mehr als die %3, die ein Abonnement behalten kann. Abonnieren Sie weniger Jahre.</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendarActions</name>
    <message>
        <source>Import holidays from calendar file…</source>
        <translation>Feiertage aus Kalenderdatei importieren…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Export holidays to calendar file…</source>
        <translation>Feiertage in Kalenderdatei exportieren…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.ics)&quot; as it is.</extracomment>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>holidays.ics</source>
        <extracomment>The name the export dialog offers for the new file; keep &quot;.ics&quot;.</extracomment>
        <translation>Feiertage.ics</translation>
    </message>
    <message>
        <source>Import holidays from calendar file</source>
        <translation>Feiertage aus Kalenderdatei importieren</translation>
    </message>
    <message>
        <source>Export holidays to calendar file</source>
        <translation>Feiertage in Kalenderdatei exportieren</translation>
    </message>
    <message>
        <source>1 holiday added.</source>
        <extracomment>Told to a screen reader once an import has added its dates.</extracomment>
        <translation>1 Feiertag hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays added.</source>
        <translation>
            <numerusform>%Ln Feiertag hinzugefügt.</numerusform>
            <numerusform>%Ln Feiertage hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscribe to Calendar…</source>
        <translation>Kalender abonnieren…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>Fetches the subscribed calendars again.</extracomment>
        <translation>Aktualisieren</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Import Holidays from %1</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for an import: &quot;Import Holidays from holidays.ics&quot; (the file&apos;s name).</extracomment>
        <translation>Feiertage aus %1 importieren</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListDialog</name>
    <message>
        <source>Remove Before</source>
        <translation>Entfernen vor</translation>
    </message>
    <message>
        <source>Remove every holiday &amp;before:</source>
        <translation>Alle Feiertage entfernen &amp;vor:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Buttons of the holiday list. &quot;&amp;&quot; goes before the letter that Alt presses the button with: a letter of the translated caption that the other buttons do not use. Remove: removes the selected holidays.</extracomment>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove &amp;Before…</source>
        <extracomment>Opens a question for a date and removes every holiday before it.</extracomment>
        <translation>Entfernen &amp;vor…</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <extracomment>Shows the selected holiday&apos;s month in the window.</extracomment>
        <translation>&amp;Zeigen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>No holiday lies before %1.</source>
        <translation>Vor %1 liegt kein Feiertag.</translation>
    </message>
    <message>
        <source>Remove the holiday before %1?</source>
        <extracomment>The one holiday that lies before the date %1: the question whether to remove it.</extracomment>
        <translation>Den Feiertag vor %1 entfernen?</translation>
    </message>
    <message numerus="yes">
        <source>Remove the %Ln holidays before %1?</source>
        <extracomment>%Ln holidays lie before the date %1: the question whether to remove them.</extracomment>
        <translation>
            <numerusform>Den %Ln Feiertag vor %1 entfernen?</numerusform>
            <numerusform>Die %Ln Feiertage vor %1 entfernen?</numerusform>
        </translation>
    </message>
    <message>
        <source>1 stays listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: one holiday would be left.</extracomment>
        <translation>1 Feiertag bleibt eingetragen.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: how many would be left.</extracomment>
        <translation>
            <numerusform>%Ln Feiertag bleibt eingetragen.</numerusform>
            <numerusform>%Ln Feiertage bleiben eingetragen.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 holiday removed. %1</source>
        <extracomment>Told to a screen reader after one holiday was removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>1 Feiertag entfernt. %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays removed. %1</source>
        <extracomment>Told to a screen reader after holidays were removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>
            <numerusform>%Ln Feiertag entfernt. %1</numerusform>
            <numerusform>%Ln Feiertage entfernt. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Holidays</source>
        <extracomment>The holiday list dialog&apos;s pages: the holidays, and the dates that are worked although they are weekend days or public holidays.</extracomment>
        <translation>&amp;Feiertage</translation>
    </message>
    <message>
        <source>&amp;Working Days</source>
        <translation>&amp;Arbeitstage</translation>
    </message>
    <message>
        <source>Edit Holiday List</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for what was done in the dialog Holidays: names changed, holidays removed.</extracomment>
        <translation>Feiertagsliste bearbeiten</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>%1 of %2 holidays listed</source>
        <extracomment>Above the table of holidays: how many are listed of the most the list takes, e.g. &quot;23 of 100 holidays listed&quot;.</extracomment>
        <translation>%1 von %2 Feiertagen aufgeführt</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayNames</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A holiday&apos;s date in the long form, then its name: &quot;Friday, 25 December 2026: Christmas Day&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>daytab::ImportPreviewDialog</name>
    <message>
        <source>Import holidays</source>
        <translation>Feiertage importieren</translation>
    </message>
    <message>
        <source>Calendar file: %1</source>
        <translation>Kalenderdatei: %1</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Stands before the first year whose dates are imported (a number box).</extracomment>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Stands before the last year whose dates are imported (a number box).</extracomment>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Button: adds the dates shown to the holiday list.</extracomment>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>New: %1, already listed: %2, on weekend days: %3, outside %4: %5</source>
        <translation>Neu: %1, schon eingetragen: %2, an Wochenendtagen: %3, außerhalb von %4: %5</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2.</source>
        <translation>Freie Plätze in der Feiertagsliste: %1 von %2.</translation>
    </message>
    <message>
        <source>Every one of these dates is listed already.</source>
        <translation>Alle diese Tage sind schon eingetragen.</translation>
    </message>
    <message>
        <source>Reading the calendar file</source>
        <extracomment>What a screen reader says for the progress bar of the import&apos;s preview.</extracomment>
        <translation>Kalenderdatei wird gelesen</translation>
    </message>
    <message>
        <source>Dates in the file</source>
        <extracomment>What a screen reader says for the list of the dates the file gives.</extracomment>
        <translation>Daten in der Datei</translation>
    </message>
    <message>
        <source>(working day)</source>
        <extracomment>In the import&apos;s list of dates, after a date that the file gives as a working day (a make-up working day), not a holiday.</extracomment>
        <translation>(Arbeitstag)</translation>
    </message>
    <message>
        <source>Working days: %1, new: %2</source>
        <extracomment>In the import&apos;s preview: the dates the file gives as working days (make-up working days), which go into the list of working days.</extracomment>
        <translation>Arbeitstage: %1, neu: %2</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2.</source>
        <translation>Platz in der Liste der Arbeitstage: %1 von %2.</translation>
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
        <translation>Tastenkombinationen</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkombinationen</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The columns of the list of keyboard shortcuts.</extracomment>
        <translation>Taste</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>Anywhere in the window</source>
        <translation>Überall im Fenster</translation>
    </message>
    <message>
        <source>In the month view, while it has the focus</source>
        <translation>In der Monatsansicht, solange sie den Fokus hat</translation>
    </message>
</context>
<context>
    <name>daytab::LockWait</name>
    <message>
        <source>Save goes on as soon as it has finished.</source>
        <translation>Das Speichern wird fortgesetzt, sobald das andere Programm fertig ist.</translation>
    </message>
    <message>
        <source>DAYTAB</source>
        <translation>DAYTAB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>&amp;Week Numbers</source>
        <translation>&amp;Kalenderwochen</translation>
    </message>
    <message>
        <source>&amp;Count Working Days…</source>
        <translation>Arbeitstage &amp;zählen…</translation>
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
        <translation>Der Tag davor oder danach; in der Zeile der Wochentage der Wochentag daneben</translation>
    </message>
    <message>
        <source>The same weekday a week before or after; up from the first week, the weekday row</source>
        <translation>Derselbe Wochentag eine Woche davor oder danach; aus der ersten Woche nach oben die Zeile der Wochentage</translation>
    </message>
    <message>
        <source>The month before or after</source>
        <translation>Der Monat davor oder danach</translation>
    </message>
    <message>
        <source>The year before or after</source>
        <translation>Das Jahr davor oder danach</translation>
    </message>
    <message>
        <source>The first or last day of the month</source>
        <translation>Der erste oder letzte Tag des Monats</translation>
    </message>
    <message>
        <source>Selects the day or the weekday, as a click does</source>
        <translation>Wählt den Tag oder den Wochentag aus, wie ein Klick</translation>
    </message>
    <message>
        <source>Opens the month view&apos;s menu</source>
        <extracomment>In the list of keyboard shortcuts: what the Menu key and Shift+F10 do.</extracomment>
        <translation>Öffnet das Menü der Monatsansicht</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a day</source>
        <translation>Erweitert die zu zählenden Tage ab dem ausgewählten Tag um einen Tag</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a week</source>
        <translation>Erweitert die zu zählenden Tage ab dem ausgewählten Tag um eine Woche</translation>
    </message>
</context>
<context>
    <name>daytab::PrintActions</name>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>E&amp;xport PDF…</source>
        <translation>Als PDF e&amp;xportieren…</translation>
    </message>
    <message>
        <source>What do you want to print?</source>
        <translation>Was soll gedruckt werden?</translation>
    </message>
    <message>
        <source>&amp;Year Planner %1</source>
        <extracomment>A button: the whole year of the month shown, on one page. %1 is the year.</extracomment>
        <translation>&amp;Jahresplaner %1</translation>
    </message>
    <message>
        <source>&amp;Month: %1</source>
        <extracomment>A button: only the month shown. %1 is the month and its year, &quot;March 2027&quot;.</extracomment>
        <translation>&amp;Monat: %1</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.
%2</source>
        <translation>Die PDF-Datei „%1“ kann nicht geschrieben werden.
%2</translation>
    </message>
    <message>
        <source>PDF file written: %1</source>
        <extracomment>Told to a screen reader once the PDF file is written; %1 is its name.</extracomment>
        <translation>PDF-Datei geschrieben: %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>daytab::Printout</name>
    <message>
        <source>Holidays and working days</source>
        <extracomment>The heading of the list of named days beside a printed month or year: the holidays with a name, the region&apos;s public holidays and the working days by exception.</extracomment>
        <translation>Feiertage und Arbeitstage</translation>
    </message>
</context>
<context>
    <name>daytab::RangeCount</name>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days between two dates selected in the month view.</extracomment>
        <translation>Gezählte Arbeitstage</translation>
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
        <translation>Gesetzliche Feiertage</translation>
    </message>
    <message>
        <source>Search by country, region or code</source>
        <translation>Nach Land, Region oder Code suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>What a screen reader says for the search box of the list of regions.</extracomment>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regionen</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first entry of the list of regions: no region, no public holidays.</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the list of a region&apos;s public holidays: the date and the holiday&apos;s name.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Use its weekend days too</source>
        <translation>Auch die Wochenendtage der Region übernehmen</translation>
    </message>
    <message>
        <source>No public holidays are counted; only the weekend days and your own list.</source>
        <translation>Es werden keine gesetzlichen Feiertage gezählt, nur die Wochenendtage und Ihre eigene Liste.</translation>
    </message>
    <message>
        <source>Years with data: %1–%2</source>
        <translation>Jahre mit Daten: %1–%2</translation>
    </message>
    <message>
        <source>Public holidays in %1:</source>
        <translation>Gesetzliche Feiertage %1:</translation>
    </message>
    <message>
        <source>%1 (observed)</source>
        <translation>%1 (Ersatzfeiertag)</translation>
    </message>
    <message>
        <source>Its weekend days: %1</source>
        <translation>Wochenendtage der Region: %1</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <extracomment>What a screen reader says for the button that empties the search box.</extracomment>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a row of a region&apos;s public holidays: the date and the holiday&apos;s name (&quot;Mon 29 Mar: Easter Monday&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No public holidays are counted now.</source>
        <extracomment>Told to a screen reader once &quot;None&quot; is chosen in Public Holidays.</extracomment>
        <translation>Jetzt zählen keine gesetzlichen Feiertage.</translation>
    </message>
    <message>
        <source>Public holidays of %1 are counted now.</source>
        <extracomment>Told to a screen reader once a region is chosen in Public Holidays: its name as the list shows it, &quot;Germany – Bavaria (DE-BY)&quot;.</extracomment>
        <translation>Jetzt zählen die gesetzlichen Feiertage von %1.</translation>
    </message>
    <message>
        <source>Count its bank holidays too</source>
        <translation>Auch ihre Bankfeiertage zählen</translation>
    </message>
    <message>
        <source>Count its optional days off too</source>
        <translation>Auch ihre optionalen freien Tage zählen</translation>
    </message>
    <message>
        <source>Years with data: %1–%2 (official until %3, estimated after)</source>
        <extracomment>The years of a region&apos;s data, and the last year of them whose holidays are the officially published ones.</extracomment>
        <translation>Jahre mit Daten: %1–%2 (amtlich bis %3, danach geschätzt)</translation>
    </message>
    <message>
        <source>%1 (bank holiday)</source>
        <extracomment>A bank holiday in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (Bankfeiertag)</translation>
    </message>
    <message>
        <source>%1 (optional day off)</source>
        <extracomment>An optional day off in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (optionaler freier Tag)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day in the list of a region&apos;s holidays: %1 is the short weekday (&quot;Mon&quot;), %2 the date in the short form (&quot;3/29/2027&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Count No Public Holidays</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for choosing &quot;None&quot; in Public Holidays.</extracomment>
        <translation>Keine gesetzlichen Feiertage zählen</translation>
    </message>
    <message>
        <source>Count Public Holidays of %1</source>
        <translation>Gesetzliche Feiertage von %1 zählen</translation>
    </message>
    <message>
        <source>Public Holidays…</source>
        <translation>Gesetzliche Feiertage…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::RegionText</name>
    <message>
        <source>public holiday</source>
        <translation>gesetzlicher Feiertag</translation>
    </message>
    <message>
        <source>bank holiday</source>
        <extracomment>A day off for banks and most offices, counted because the user chose the region&apos;s bank holidays.</extracomment>
        <translation>Bankfeiertag</translation>
    </message>
    <message>
        <source>optional day off</source>
        <extracomment>A day that employers or local authorities may give off, counted because the user chose the region&apos;s optional days.</extracomment>
        <translation>optionaler freier Tag</translation>
    </message>
    <message>
        <source>observed</source>
        <extracomment>A holiday that stands in for one on another day.</extracomment>
        <translation>nachgeholt</translation>
    </message>
    <message>
        <source>estimated</source>
        <extracomment>A holiday of a year whose official list is not published yet, worked out from the rules.</extracomment>
        <translation>geschätzt</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the marks of a holiday in brackets: &quot;public holiday, observed, US&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>The long date, the holiday&apos;s name and its marks, as in &quot;Monday, 29 March 2027: Easter Monday (public holiday, DE-BY)&quot; or &quot;Monday, 5 July 2027: Independence Day (public holiday, observed, US)&quot;.</extracomment>
        <translation>%1: %2 (%3)</translation>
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
        <translation>Gesetzliche Feiertage von %1 sind nur für %2–%3 bekannt</translation>
    </message>
    <message>
        <source>The public holidays of %1 after %2 are estimated: the official list for those years is not published yet</source>
        <extracomment>%1 is a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>Die gesetzlichen Feiertage von %1 nach %2 sind geschätzt: Die amtliche Liste für diese Jahre ist noch nicht veröffentlicht</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFile</name>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>Diese Datei gibt es noch nicht. Legen Sie sie mit „Speichern“ an.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>Sie dürfen diese Datei nicht lesen. Geben Sie sich Leserechte für die Datei (oder bitten Sie die Person, die diesen Computer betreut, darum), und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>Die Datei ist unvollständig: Sie endet vor Zeile %1.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 (for %2) must say &quot;true&quot; or &quot;false&quot;.</source>
        <translation>Die Datei ist beschädigt: In Zeile %1 (für %2) muss „true“ oder „false“ stehen.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 must hold the number of holidays, from 0 to %2.</source>
        <translation>Die Datei ist beschädigt: Zeile %1 muss die Anzahl der Feiertage enthalten, von 0 bis %2.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 does not hold a real date in the form month/day/year.</source>
        <translation>Die Datei ist beschädigt: Zeile %1 enthält kein gültiges Datum in der Form Monat/Tag/Jahr.</translation>
    </message>
    <message>
        <source>All seven days of the week are marked as weekend days; at least one must be a working day.</source>
        <translation>Alle sieben Wochentage sind als Wochenendtage markiert; mindestens einer muss ein Arbeitstag sein.</translation>
    </message>
    <message>
        <source>The file was left as it is. You can mend it in a text editor; Save would replace it with the settings the window shows now.</source>
        <translation>Die Datei wurde so belassen, wie sie ist. Sie können sie in einem Texteditor berichtigen; „Speichern“ würde sie durch die Einstellungen ersetzen, die das Fenster jetzt zeigt.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is not plain text: it seems to be saved as UTF-16 or to hold binary data.</source>
        <translation>Die Datei ist kein reiner Text: Sie scheint als UTF-16 gespeichert zu sein oder Binärdaten zu enthalten.</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <extracomment>The system&apos;s own words for the cause of a failure, on a line of their own.</extracomment>
        <translation>Einzelheiten: %1</translation>
    </message>
    <message>
        <source>A folder stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>An der Stelle der Datei steht ein Ordner. Benennen Sie den Ordner um oder entfernen Sie ihn, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <extracomment>Goes into &quot;This is not an ordinary file but %1.&quot;</extracomment>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>This is not an ordinary file but %1. Only ordinary files are read or written; remove it, then try again.</source>
        <translation>Dies ist keine gewöhnliche Datei, sondern %1. Nur gewöhnliche Dateien werden gelesen oder geschrieben; entfernen Sie es, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <extracomment>Names a user who has no name on this system, by the user&apos;s number.</extracomment>
        <translation>Benutzernummer %1</translation>
    </message>
    <message>
        <source>This is a symbolic link that belongs to another user (%1). Links are followed only when they are your own or the system&apos;s, so the file it leads to was neither read nor changed. Remove the link if you did not make it, then try again.</source>
        <translation>Dies ist eine symbolische Verknüpfung, die einem anderen Benutzer gehört (%1). Verknüpfungen wird nur gefolgt, wenn sie Ihnen oder dem System gehören; die Datei, auf die sie führt, wurde daher weder gelesen noch geändert. Entfernen Sie die Verknüpfung, wenn Sie sie nicht angelegt haben, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>This is a symbolic link to &quot;%1&quot;, and there is no such file. A link is never followed to create a file, so nothing was created. Create that file or remove the link, then try again.</source>
        <translation>Dies ist eine symbolische Verknüpfung auf „%1“, und diese Datei gibt es nicht. Einer Verknüpfung wird nie gefolgt, um eine Datei anzulegen; es wurde daher nichts angelegt. Legen Sie diese Datei an oder entfernen Sie die Verknüpfung, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>This is a symbolic link that never reaches a file: its links lead round in a circle or through too many others. Correct or remove the link, then try again.</source>
        <translation>Dies ist eine symbolische Verknüpfung, die nie bei einer Datei ankommt: Ihre Verknüpfungen führen im Kreis oder über zu viele andere. Berichtigen oder entfernen Sie die Verknüpfung, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The file cannot be reached.</source>
        <translation>Die Datei ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then try again.</source>
        <translation>Die Datei ist schreibgeschützt und wurde nicht geändert. Heben Sie den Schreibschutz auf, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>Die Datei konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <source>The file was replaced by another one while it was being read or written, so it was left alone. Try again.</source>
        <translation>Die Datei wurde beim Lesen oder Schreiben durch eine andere ersetzt und deshalb nicht angetastet. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Nothing was changed: the file still holds what it held before.</source>
        <translation>Es wurde nichts geändert: Die Datei enthält noch, was sie vorher enthielt.</translation>
    </message>
    <message>
        <source>Putting the old content back failed as well, so the file may now be incomplete; write it again once the problem is solved.</source>
        <translation>Auch das Zurückschreiben des alten Inhalts schlug fehl; die Datei ist daher jetzt möglicherweise unvollständig. Schreiben Sie sie erneut, sobald das Problem behoben ist.</translation>
    </message>
    <message>
        <source>The new content could not be written.</source>
        <translation>Der neue Inhalt konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The disk did not confirm that the new content is stored.</source>
        <translation>Der Datenträger hat nicht bestätigt, dass der neue Inhalt gespeichert ist.</translation>
    </message>
    <message>
        <source>No new file could be made in its folder &quot;%1&quot;.</source>
        <translation>In ihrem Ordner „%1“ konnte keine neue Datei angelegt werden.</translation>
    </message>
    <message>
        <source>The new file could not take the place of the old one.</source>
        <translation>Die neue Datei konnte nicht an die Stelle der alten treten.</translation>
    </message>
    <message>
        <source>The file is too large to be written over in place, so it was not changed.</source>
        <translation>Die Datei ist zu groß, um an Ort und Stelle überschrieben zu werden; sie wurde daher nicht geändert.</translation>
    </message>
    <message>
        <source>The file could not be cut to its new length.</source>
        <translation>Die Datei konnte nicht auf ihre neue Länge gekürzt werden.</translation>
    </message>
    <message>
        <source>Cannot save the settings file &quot;%1&quot;.
%2</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;.
%2</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden.
%2</translation>
    </message>
    <message>
        <source>The file was left as it is. Mend it in a text editor, then try again.</source>
        <translation>Die Datei wurde so belassen, wie sie ist. Berichtigen Sie sie in einem Texteditor, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Line %1 names the region &quot;%2&quot;, whose public holidays this program does not know.</source>
        <translation>Zeile %1 nennt die Region „%2“, deren gesetzliche Feiertage dieses Programm nicht kennt.</translation>
    </message>
    <message numerus="yes">
        <source>The file is too large to be a settings file: line %1 does not start within its first %Ln bytes.</source>
        <translation>
            <numerusform>Die Datei ist zu groß für eine Einstellungsdatei: Zeile %1 beginnt nicht innerhalb des ersten Bytes.</numerusform>
            <numerusform>Die Datei ist zu groß für eine Einstellungsdatei: Zeile %1 beginnt nicht innerhalb der ersten %Ln Bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was read, but not all of it.
%2</source>
        <translation>Die Einstellungsdatei „%1“ wurde gelesen, aber nicht vollständig.
%2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>Not every holiday name could be read. Names left out: %1, on these lines: %2. Each such line must hold a listed date as month/day/year, a tab and a name of at most %3 characters in UTF-8. All the dates were read. You can mend those lines in a text editor and read the file again; Save would write it without the names that were left out.</source>
        <translation>Nicht alle Namen von Feiertagen konnten gelesen werden. Ausgelassene Namen: %1, in diesen Zeilen: %2. Jede solche Zeile muss ein aufgeführtes Datum als Monat/Tag/Jahr, einen Tabulator und einen Namen von höchstens %3 Zeichen in UTF-8 enthalten. Alle Datumsangaben wurden gelesen. Sie können diese Zeilen in einem Texteditor berichtigen und die Datei erneut lesen; Speichern würde sie ohne die ausgelassenen Namen schreiben.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then try again.</source>
        <translation>Der Ordner „%1“ der Datei konnte nicht angelegt werden; es wurde nichts gespeichert. Prüfen Sie, ob Sie ihn anlegen dürfen und ob keine Datei an seiner Stelle steht, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then try again.</source>
        <translation>Sie dürfen nicht in den Ordner des Programms schreiben, und es ist kein Ordner für Ihre eigenen Dateien bekannt (vielleicht fehlt die Umgebungsvariable HOME). Starten Sie das Programm unter Ihrem eigenen Benutzerkonto, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 is being saved by another program (PID %2).</source>
        <translation>%1 wird gerade von einem anderen Programm gespeichert (PID %2).</translation>
    </message>
    <message>
        <source>%1 is being saved by another program.</source>
        <translation>%1 wird gerade von einem anderen Programm gespeichert.</translation>
    </message>
    <message>
        <source>Nothing was written. Try again once the other program has finished.</source>
        <translation>Es wurde nichts geschrieben. Versuchen Sie es erneut, sobald das andere Programm fertig ist.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; does not exist.</source>
        <translation>Ihr Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the way to the file is a symbolic link that belongs to another user (%2). Links are followed only when they are your own or the system&apos;s, so it was not followed and nothing was read or changed. Remove the link if you did not make it, then try again.</source>
        <translation>„%1“ auf dem Weg zur Datei ist eine symbolische Verknüpfung, die einem anderen Benutzer (%2) gehört. Verknüpfungen wird nur gefolgt, wenn sie Ihnen oder dem System gehören; ihr wurde daher nicht gefolgt, und es wurde nichts gelesen oder geändert. Entfernen Sie die Verknüpfung, wenn Sie sie nicht selbst angelegt haben, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The file was replaced by something else during the Save: what now stands in its place is not the file that was written, so the new settings may not be in it. Look at what is there, remove it if you did not put it there, then save again.</source>
        <translation>Die Datei wurde während des Speicherns durch etwas anderes ersetzt: Was jetzt an ihrer Stelle steht, ist nicht die geschriebene Datei, die neuen Einstellungen sind also womöglich nicht darin. Sehen Sie nach, was dort steht, entfernen Sie es, wenn Sie es nicht selbst dorthin gelegt haben, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>Not every working day could be read. Lines left out: %1, on these lines: %2. Each such line must hold one date as month/day/year, each date once and at most %3 of them. The other dates were read. You can mend those lines in a text editor and read the file again; Save would write it without them.</source>
        <translation>Nicht alle Arbeitstage konnten gelesen werden. Ausgelassene Zeilen: %1, und zwar diese: %2. Jede solche Zeile muss ein Datum als Monat/Tag/Jahr enthalten, jedes Datum nur einmal und höchstens %3 davon. Die übrigen Daten wurden gelesen. Sie können diese Zeilen in einem Texteditor berichtigen und die Datei erneut lesen; Speichern würde sie ohne diese Zeilen schreiben.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which is gone: there is no such file any more.</source>
        <translation>%1 ist eine symbolische Verknüpfung auf %2, und diese Datei gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>Not every line of the subscribed calendars could be read. Lines left out: %1, on these lines: %2. The other lines were read. The next refresh of a subscription fetches its days anew; Save would write the file without those lines.</source>
        <translation>Nicht jede Zeile der abonnierten Kalender konnte gelesen werden. Ausgelassene Zeilen: %1, in diesen Zeilen: %2. Die übrigen Zeilen wurden gelesen. Die nächste Aktualisierung eines Abonnements holt seine Tage neu; Speichern würde die Datei ohne diese Zeilen schreiben.</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileActions</name>
    <message>
        <source>The file&apos;s changes were merged in, and all is saved.</source>
        <extracomment>Told to a screen reader after Merge and Save.</extracomment>
        <translation>Die Änderungen der Datei wurden übernommen, und alles ist gespeichert.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
    <message>
        <source>The file was read.</source>
        <extracomment>Told to a screen reader after Read has read the file.</extracomment>
        <translation>Die Datei wurde gelesen.</translation>
    </message>
    <message>
        <source>Merge Changes from the Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for taking in the changes another program had saved, when Save merged them.</extracomment>
        <translation>Änderungen aus der Einstellungsdatei zusammenführen</translation>
    </message>
    <message>
        <source>Read Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for Read.</extracomment>
        <translation>Einstellungsdatei laden</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileChoice</name>
    <message>
        <source>Open Settings File…</source>
        <translation>Einstellungsdatei öffnen…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As…</source>
        <translation>Einstellungen speichern unter…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Recent Settings Files</source>
        <translation>Zuletzt verwendete Einstellungsdateien</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>Einstellungen speichern unter</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>Einstellungsdatei öffnen</translation>
    </message>
    <message>
        <source>Settings files (*.dat)</source>
        <extracomment>The file dialog&apos;s filters: keep &quot;(*.dat)&quot; and &quot;(*)&quot; as they are.</extracomment>
        <translation>Einstellungsdateien (*.dat)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileNotice</name>
    <message>
        <source>Until it is read, the window counts with Saturday and Sunday off and no holidays.</source>
        <translation>Bis sie geladen ist, zählt das Fenster mit freiem Samstag und Sonntag und ohne Feiertage.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Button of the notice about the settings file at the bottom of the window: takes the notice away.</extracomment>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Settings file notice</source>
        <extracomment>What a screen reader calls the notice about the settings file at the bottom of the window.</extracomment>
        <translation>Hinweis zur Einstellungsdatei</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsUndoActions</name>
    <message>
        <source>Undo</source>
        <extracomment>The menu entry while there is nothing to undo; with a change to undo it reads &quot;Undo %1&quot;.</extracomment>
        <translation>Rückgängig</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>The menu entry while there is nothing to redo; with a change to redo it reads &quot;Redo %1&quot;.</extracomment>
        <translation>Wiederholen</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The menu entry that undoes a change, %1 its name: &quot;Undo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The menu entry that does an undone change again, %1 its name: &quot;Redo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>daytab::StandardButtons</name>
    <message>
        <source>Save</source>
        <extracomment>A box&apos;s button that writes the settings file, as the window&apos;s Save button does: use the same word as that button.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>A box&apos;s button that lets the unsaved changes go: &quot;Don&apos;t Save&quot;.</extracomment>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A box&apos;s button that closes it and changes nothing.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionActions</name>
    <message>
        <source>Subscribe to Calendar</source>
        <translation>Kalender abonnieren</translation>
    </message>
    <message>
        <source>The address of the published calendar (https://, http:// or webcal://):</source>
        <translation>Die Adresse des veröffentlichten Kalenders (https://, http:// oder webcal://):</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 ist keine Kalenderadresse: Geben Sie eine an, die mit https://, http:// oder webcal:// beginnt.</translation>
    </message>
    <message>
        <source>The calendar was fetched but could not be shown: %1</source>
        <translation>Der Kalender wurde abgerufen, konnte aber nicht angezeigt werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>Subscribed to %1: %Ln days.</source>
        <extracomment>Told once a subscription is stored: its name and how many days it gives.</extracomment>
        <translation>
            <numerusform>%1 abonniert: %Ln Tag.</numerusform>
            <numerusform>%1 abonniert: %Ln Tage.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no keyring to keep the calendar&apos;s password in: it is asked for again when the program starts next.</source>
        <translation>Es gibt keinen Schlüsselbund, der das Passwort des Kalenders aufbewahrt: Es wird beim nächsten Programmstart erneut erfragt.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionFetch</name>
    <message numerus="yes">
        <source>The server took longer than %Ln seconds to send the calendar.</source>
        <translation>
            <numerusform>Der Server brauchte länger als %Ln Sekunde, um den Kalender zu senden.</numerusform>
            <numerusform>Der Server brauchte länger als %Ln Sekunden, um den Kalender zu senden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The calendar is larger than %1 MB.</source>
        <translation>Der Kalender ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The server sent the request on more than %1 times.</source>
        <translation>Der Server hat die Anfrage mehr als %1-mal weitergeleitet.</translation>
    </message>
    <message>
        <source>The server sent the request on from a secure address (https) to an insecure one (%1), which is not followed.</source>
        <translation>Der Server hat die Anfrage von einer sicheren Adresse (https) an eine unsichere (%1) weitergeleitet; dem wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is no web address.</source>
        <translation>Der Server hat die Anfrage an %1 weitergeleitet, was keine Webadresse ist.</translation>
    </message>
    <message>
        <source>The fetch was stopped.</source>
        <translation>Der Abruf wurde abgebrochen.</translation>
    </message>
    <message numerus="yes">
        <source>The server sent nothing for %Ln seconds.</source>
        <translation>
            <numerusform>Der Server hat %Ln Sekunde lang nichts gesendet.</numerusform>
            <numerusform>Der Server hat %Ln Sekunden lang nichts gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Der Server antwortete mit %1 %2.</translation>
    </message>
    <message>
        <source>The calendar could not be fetched: %1</source>
        <translation>Der Kalender konnte nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>The server answered %1 instead of sending the calendar.</source>
        <translation>Der Server antwortete mit %1, statt den Kalender zu senden.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionPasswordDialog</name>
    <message>
        <source>Calendar Password</source>
        <translation>Kalenderpasswort</translation>
    </message>
    <message>
        <source>The server of the calendar %1 asks for a user name and password. The password is kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>Der Server des Kalenders %1 verlangt einen Benutzernamen und ein Passwort. Das Passwort wird im Schlüsselbund der Arbeitsumgebung aufbewahrt, nie in der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionText</name>
    <message>
        <source>The calendar %1 could not be refreshed; its last good copy is kept and it will be tried again later.
%2</source>
        <translation>Der Kalender %1 konnte nicht aktualisiert werden; seine letzte gute Fassung bleibt erhalten, und es wird später erneut versucht.
%2</translation>
    </message>
    <message>
        <source>The calendar %1 could not be fetched.
%2</source>
        <translation>Der Kalender %1 konnte nicht abgerufen werden.
%2</translation>
    </message>
    <message>
        <source>The server asks for a user name and password.</source>
        <translation>Der Server verlangt einen Benutzernamen und ein Passwort.</translation>
    </message>
    <message>
        <source>The calendar %1 is no longer published (the server answered 410 Gone). The subscription ends, and its days no longer count.</source>
        <translation>Der Kalender %1 wird nicht mehr veröffentlicht (der Server antwortete mit 410 Gone). Das Abonnement endet, und seine Tage zählen nicht mehr.</translation>
    </message>
    <message>
        <source>The server answered 304 Not Modified to a first fetch.</source>
        <translation>Der Server antwortete auf einen ersten Abruf mit 304 Not Modified.</translation>
    </message>
    <message>
        <source>The calendar %1 has not changed.</source>
        <translation>Der Kalender %1 hat sich nicht geändert.</translation>
    </message>
    <message>
        <source>The new copy gives %1 days where the last good one gave %2: it is taken for a broken calendar.</source>
        <translation>Die neue Fassung ergibt %1 Tage, wo die letzte gute %2 ergab: Sie wird für einen kaputten Kalender gehalten.</translation>
    </message>
    <message numerus="yes">
        <source>The calendar %1 gives %Ln days (%2).</source>
        <translation>
            <numerusform>Der Kalender %1 ergibt %Ln Tag (%2).</numerusform>
            <numerusform>Der Kalender %1 ergibt %Ln Tage (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daytab::WeekText</name>
    <message>
        <source>W</source>
        <extracomment>Over the column of ISO week numbers beside the month&apos;s rows: the locale&apos;s usual abbreviation of &quot;week&quot; (&quot;KW&quot; in German), in at most about 22 pixels.</extracomment>
        <translation>KW</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>An ISO week number in words, in tooltips and for screen readers: &quot;Week 13&quot;.</extracomment>
        <translation>Kalenderwoche %1</translation>
    </message>
</context>
<context>
    <name>daytab::Weekdays</name>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>So</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
</context>
<context>
    <name>daytab::WindowAnnouncements</name>
    <message>
        <source>Resulting date: %1</source>
        <extracomment>What a screen reader is told when the calculator gives an answer: the date in the answer box (&quot;Resulting date: 1/4/2027&quot;).</extracomment>
        <translation>Ergebnisdatum: %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <extracomment>Told to a screen reader when the title gets its mark &quot;*&quot;: the window shows settings that are not saved.</extracomment>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Keine ungespeicherten Änderungen</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDatesPane</name>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Button of the working days&apos; page of the holiday list: takes the selected dates off the list of working days. &quot;&amp;&quot; goes before the letter that Alt presses it with.</extracomment>
        <translation>E&amp;ntfernen</translation>
    </message>
    <message>
        <source>Working days</source>
        <extracomment>The table of the user&apos;s working dates, for a screen reader.</extracomment>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the working days&apos; table: the date, its weekday, and what the day would be if it were not worked (a weekend day, or the public holiday&apos;s name).</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Worked instead of</source>
        <translation>Gearbeitet statt</translation>
    </message>
    <message>
        <source>weekend day</source>
        <extracomment>In the working days&apos; table: the date would be a weekend day.</extracomment>
        <translation>Wochenendtag</translation>
    </message>
    <message>
        <source>(listed as a holiday: not worked)</source>
        <extracomment>In the working days&apos; table: the date is on the holiday list, which wins, so it is not worked.</extracomment>
        <translation>(als Feiertag aufgeführt: kein Arbeitstag)</translation>
    </message>
    <message>
        <source>%1 of %2 working days listed</source>
        <extracomment>Above the working days&apos; table: how many working days are listed and how many the list holds, as in &quot;2 of 100 working days listed&quot;.</extracomment>
        <translation>%1 von %2 Arbeitstagen aufgeführt</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDayText</name>
    <message>
        <source>working day (make-up day, %1)</source>
        <extracomment>A weekend date that the region&apos;s government made a working day in exchange for a day off elsewhere, with the region&apos;s code, as in &quot;working day (make-up day, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>Arbeitstag (Ersatzarbeitstag, %1)</translation>
    </message>
    <message>
        <source>working day (%1 worked, public holiday, %2)</source>
        <extracomment>A public holiday of the region that the user works: the holiday&apos;s name and the region&apos;s code, as in &quot;working day (Spring Festival worked, public holiday, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>Arbeitstag (%1 wird gearbeitet, gesetzlicher Feiertag, %2)</translation>
    </message>
    <message>
        <source>working day (worked weekend day)</source>
        <extracomment>A weekend date that the user made a working day. Lower case: it follows a date.</extracomment>
        <translation>Arbeitstag (Wochenendtag wird gearbeitet)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell&apos;s tooltip: the long date and what kind of working day it is, as in &quot;Saturday, 14 February 2026: working day (make-up day, CN)&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDaysCount</name>
    <message numerus="yes">
        <source>%Ln working day(s)</source>
        <extracomment>The number of working days between two dates: the first line of the count that the window shows (&quot;4 working days&quot;).</extracomment>
        <translation>
            <numerusform>%Ln Arbeitstag</numerusform>
            <numerusform>%Ln Arbeitstage</numerusform>
        </translation>
    </message>
    <message>
        <source>after %1 up to %2</source>
        <extracomment>The second line of the count: which days were counted, as the command line&apos;s --count counts them: those after the first date, up to and including the second.</extracomment>
        <translation>nach dem %1 bis einschließlich %2</translation>
    </message>
</context>
</TS>
