<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CountWorkingDaysDialog</name>
    <message>
        <source>Count Working Days</source>
        <extracomment>Title of the dialog that counts the working days between two dates.</extracomment>
        <translation>Policz dni robocze</translation>
    </message>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days in the dialog.</extracomment>
        <translation>Policzone dni robocze</translation>
    </message>
    <message>
        <source>C&amp;ount</source>
        <extracomment>Button of the dialog: counts the working days between the two dates.</extracomment>
        <translation>P&amp;olicz</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <extracomment>The first of the two dates to count between; &amp; marks the key (Alt+F).</extracomment>
        <translation>&amp;Od:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <extracomment>The second of the two dates to count between; &amp; marks the key (Alt+T).</extracomment>
        <translation>&amp;Do:</translation>
    </message>
</context>
<context>
    <name>MonthViewAccessible</name>
    <message>
        <source>No date</source>
        <extracomment>What a screen reader says for an empty cell of the month view.</extracomment>
        <translation>Brak daty</translation>
    </message>
    <message>
        <source>non-working day</source>
        <extracomment>What a screen reader says after a weekday&apos;s name or a date: whether it is a working day. Lower case, as it follows the name.</extracomment>
        <translation>dzień wolny</translation>
    </message>
    <message>
        <source>working day</source>
        <translation>dzień roboczy</translation>
    </message>
    <message>
        <source>working day, other month</source>
        <translation>dzień roboczy, inny miesiąc</translation>
    </message>
    <message>
        <source>non-working day, other month</source>
        <translation>dzień wolny, inny miesiąc</translation>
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
        <translation>%1, dzisiaj</translation>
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
        <translation>To nie jest data. Wpisz datę, np. %1.</translation>
    </message>
    <message>
        <source>The number of working days must lie from %1 to %2.</source>
        <translation>Liczba dni roboczych musi mieścić się w zakresie od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>daytab::CommandLine</name>
    <message>
        <source>Print the date N working days after each DATE, or after each date read from standard input, one a line, when no DATE is given.</source>
        <translation>Wypisuje datę przypadającą N dni roboczych po każdej dacie DATE albo, gdy nie podano DATE, po każdej dacie wczytanej ze standardowego wejścia, po jednej w wierszu.</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The name of --add&apos;s and --subtract&apos;s value in --help: a count of working days.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Print the number of working days after FROM up to and including TO (negative when TO lies before FROM).</source>
        <translation>Wypisuje liczbę dni roboczych po FROM aż do TO włącznie (ujemną, gdy TO przypada przed FROM).</translation>
    </message>
    <message>
        <source>Read the weekend days and holidays from FILE instead of the file the window&apos;s Read reads.</source>
        <translation>Wczytuje dni weekendu i dni świąteczne z FILE zamiast z pliku, z którego korzysta przycisk „Wczytaj” w oknie.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of an option&apos;s value in --help: a file&apos;s name.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Print dates in the locale&apos;s short form instead of YYYY-MM-DD.</source>
        <translation>Wypisuje daty w krótkiej postaci ustawień regionalnych zamiast YYYY-MM-DD.</translation>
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
        <translation>„%1”</translation>
    </message>
    <message>
        <source>%1 is not a date; give it as YYYY-MM-DD or in your locale&apos;s short form, such as %2.</source>
        <translation>%1 nie jest datą; podaj ją jako YYYY-MM-DD lub w krótkiej postaci swoich ustawień regionalnych, na przykład %2.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Spróbuj „%1 --help”, aby uzyskać więcej informacji.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file.</source>
        <translation>--settings wymaga nazwy pliku.</translation>
    </message>
    <message numerus="yes">
        <source>--count needs two dates, FROM and TO, not %Ln.</source>
        <translation>
            <numerusform>--count wymaga dwóch dat, FROM i TO, a podano %Ln.</numerusform>
            <numerusform>--count wymaga dwóch dat, FROM i TO, a podano %Ln.</numerusform>
            <numerusform>--count wymaga dwóch dat, FROM i TO, a podano %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>The count %1 is not a number from -32768 to 32767.</source>
        <translation>Wartość %1 nie jest liczbą z zakresu od -32768 do 32767.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and no holidays.</source>
        <translation>Brak pliku ustawień %1; liczone z wolną sobotą i niedzielą, bez dni świątecznych.</translation>
    </message>
    <message>
        <source>Cannot write the answers to standard output.</source>
        <translation>Nie można zapisać odpowiedzi na standardowe wyjście.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>A line of standard input, by its number, and what is wrong with it.</extracomment>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>Add the holidays of the iCalendar file FILE to the settings file, as the window&apos;s Save writes it.</source>
        <translation>Dodaje dni świąteczne z pliku iCalendar FILE do pliku ustawień, tak jak zapisuje go „Zapisz” w oknie.</translation>
    </message>
    <message>
        <source>A-B</source>
        <extracomment>The name of --years&apos; value in --help: two years, the first and the last.</extracomment>
        <translation>A-B</translation>
    </message>
    <message>
        <source>Write the holidays of the settings file to the iCalendar file FILE.</source>
        <translation>Zapisuje dni świąteczne z pliku ustawień do pliku iCalendar FILE.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off and no holidays.</source>
        <translation>Brak pliku ustawień %1; przyjęto wolną sobotę i niedzielę, bez dni świątecznych.</translation>
    </message>
    <message>
        <source>Print the date N working days before each DATE, or before each date read from standard input, one a line, when no DATE is given.</source>
        <translation>Wypisuje datę przypadającą N dni roboczych przed każdą datą DATE albo, gdy nie podano DATE, przed każdą datą wczytaną ze standardowego wejścia, po jednej w wierszu.</translation>
    </message>
    <message>
        <source>The start dates for --add and --subtract, or FROM and TO for --count.</source>
        <translation>Daty początkowe dla --add i --subtract albo FROM i TO dla --count.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 podano więcej niż raz.</translation>
    </message>
    <message>
        <source>%1 needs the name of one file.</source>
        <translation>%1 wymaga nazwy jednego pliku.</translation>
    </message>
    <message>
        <source>%1 takes no dates: %2.</source>
        <translation>%1 nie przyjmuje dat: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together. Only one of %3 can be given.</source>
        <translation>%1 i %2 nie mogą być użyte razem. Można podać tylko jedną z opcji %3.</translation>
    </message>
    <message>
        <source>%1 belongs to no option. Give --add N or --count FROM TO before the dates, or --import FILE or --export FILE.</source>
        <translation>%1 nie należy do żadnej opcji. Podaj --add N albo --count FROM TO przed datami albo --import FILE lub --export FILE.</translation>
    </message>
    <message>
        <source>%1 is no option. A date that starts with &quot;-&quot; must follow &quot;--&quot;, as in: %2 --add 5 -- %3</source>
        <translation>%1 nie jest opcją. Data zaczynająca się od „-” musi stać po „--”, na przykład: %2 --add 5 -- %3</translation>
    </message>
    <message>
        <source>line %1 is too long: a line may hold at most %2 bytes.</source>
        <translation>wiersz %1 jest za długi: dopuszczalna długość to %2 bajtów.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --add counts forward, from the first working day on or after each date. To count back, use --subtract.</source>
        <translation>Liczba %1 jest traktowana jak 0: --add liczy do przodu, od pierwszego dnia roboczego w dniu daty lub po nim. Aby liczyć wstecz, użyj --subtract.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --subtract counts back, from the last working day on or before each date. To count forward, use --add.</source>
        <translation>Liczba %1 jest traktowana jak 0: --subtract liczy wstecz, od ostatniego dnia roboczego w dniu daty lub przed nim. Aby liczyć do przodu, użyj --add.</translation>
    </message>
    <message>
        <source>The date that lies N working days after each DATE, one a line.  A DATE on a weekend day or a holiday counts from the first working day after it; a count of 0 or less answers with that working day.  N is read as the window&apos;s count box reads it (the number at its start, a fraction cut off) and must lie from -32768 to 32767.</source>
        <translation>Data przypadająca N dni roboczych po każdej dacie DATE, po jednej w wierszu.  DATE w dzień weekendu lub święto liczy się od pierwszego następnego dnia roboczego; liczba 0 lub mniejsza daje ten dzień roboczy.  N jest odczytywane tak, jak odczytuje je pole liczby w oknie (liczba z jego początku, bez części ułamkowej), i musi mieścić się w przedziale od -32768 do 32767.</translation>
    </message>
    <message>
        <source>The date that lies N working days before each DATE, the mirror of --add: a DATE on a weekend day or a holiday counts from the last working day before it.</source>
        <translation>Data N dni roboczych przed każdą DATE, odwrotność --add: DATE w weekend lub święto liczy się od ostatniego dnia roboczego przed nią.</translation>
    </message>
    <message>
        <source>Writes the holidays as an iCalendar file, one whole-day event each.</source>
        <translation>Zapisuje dni świąteczne jako plik iCalendar, każdy jako wydarzenie całodniowe.</translation>
    </message>
    <message>
        <source>The number of working days after FROM up to and including TO; FROM itself is never counted.  Spreadsheet NETWORKDAYS counts FROM as well, and numpy&apos;s busday_count counts FROM but not TO, so their numbers can differ from this one by one.</source>
        <translation>Liczba dni roboczych po FROM aż do TO włącznie; samo FROM nigdy nie jest liczone.  DNI.ROBOCZE w arkuszach kalkulacyjnych liczy także FROM, a busday_count z numpy liczy FROM, ale nie TO, więc ich wyniki mogą różnić się od tego o jeden.</translation>
    </message>
    <message>
        <source>Answers the working-day calculator in the terminal, with the weekend days and holidays of the settings file.</source>
        <translation>Odpowiada w terminalu na pytanie kalkulatora dni pracy, z dniami weekendu i dniami świątecznymi z pliku ustawień.</translation>
    </message>
    <message>
        <source>Dates are read as YYYY-MM-DD or in any form the window&apos;s start box reads in your locale.</source>
        <translation>Daty są odczytywane jako YYYY-MM-DD lub w dowolnej postaci, którą pole daty początkowej w oknie odczytuje w Twoich ustawieniach regionalnych.</translation>
    </message>
    <message>
        <source>A date that starts with &quot;-&quot; goes after &quot;--&quot;.</source>
        <translation>Datę zaczynającą się od „-” podaje się po „--”.</translation>
    </message>
    <message>
        <source>Without DATE, --add and --subtract read the dates from standard input and write one line for each line read: the answer, or an empty line when there is none, with the reason and the line&apos;s number on standard error.</source>
        <translation>Bez DATE --add i --subtract czytają daty ze standardowego wejścia i wypisują jeden wiersz na każdy odczytany wiersz: odpowiedź albo pusty wiersz, gdy jej nie ma, a powód i numer wiersza na standardowym wyjściu błędów.</translation>
    </message>
    <message>
        <source>Without --settings the program reads the file the window&apos;s Read reads; when there is none it counts with Saturday and Sunday off and no holidays, and says so on standard error.</source>
        <translation>Bez --settings program czyta ten sam plik co przycisk „Wczytaj” w oknie; gdy go nie ma, liczy z wolną sobotą i niedzielą i bez dni świątecznych, i informuje o tym na standardowym wyjściu błędów.</translation>
    </message>
    <message>
        <source>Without options the program opens its window; given only the name of an .ics file, it opens the window and imports the file&apos;s holidays there.</source>
        <translation>Bez opcji program otwiera swoje okno; z samą nazwą pliku .ics otwiera okno i importuje w nim święta z tego pliku.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every question was answered, 1 when the settings file cannot be read or a line of standard input got no answer, 2 for a wrong use of the options.</source>
        <translation>Kod wyjścia: 0, gdy na każde pytanie udzielono odpowiedzi, 1, gdy nie można odczytać pliku ustawień lub wiersz standardowego wejścia nie dostał odpowiedzi, 2 przy błędnym użyciu opcji.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie before %2.</source>
        <translation>Dla %1 nie ma odpowiedzi: wypadałaby przed %2.</translation>
    </message>
    <message>
        <source>Adds the holidays of an iCalendar file to the settings file, all of them or none, and says how many were added, already listed or skipped.  Only the days in the years A to B count, or in this year and the next, of single events and repeating ones alike; the days outside are counted apart.  --years all takes every year the file&apos;s dates reach, a repeating event without an end up to 2050.  Properties that carry no dates and cannot be read (such as an empty DESCRIPTION) are left out and counted; a damaged date refuses the file and names its line.</source>
        <translation>Dodaje dni świąteczne z pliku iCalendar do pliku ustawień, wszystkie albo żadnego, i podaje, ile dodano, ile już było na liście, a ile pominięto.  Liczą się tylko dni z lat od A do B albo z tego i przyszłego roku, zarówno wydarzeń jednorazowych, jak i cyklicznych; dni spoza nich są liczone osobno.  --years all bierze każdy rok, do którego sięgają daty pliku, a wydarzenie cykliczne bez końca do 2050 roku.  Właściwości bez dat, których nie da się odczytać (np. pusty DESCRIPTION), są pomijane i liczone; uszkodzona data powoduje odrzucenie pliku i podanie jej wiersza.</translation>
    </message>
    <message>
        <source>The years %1 are in the wrong order: give the first year first, as in %2-%3.</source>
        <translation>Lata %1 są w złej kolejności: podaj najpierw pierwszy rok, na przykład %2-%3.</translation>
    </message>
    <message>
        <source>It has no entry %1: it is not this program&apos;s window library.</source>
        <translation>Brak w niej punktu wejścia %1: to nie jest biblioteka okna tego programu.</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 could not be loaded.
%2</source>
        <translation>Nie można otworzyć okna: nie udało się wczytać jego biblioteki %1.
%2</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 is missing. It was looked for as %2. Install the program again, or copy the library beside the program.</source>
        <translation>Nie można otworzyć okna: brak jego biblioteki %1. Szukano jej jako %2. Zainstaluj program ponownie albo skopiuj bibliotekę obok programu.</translation>
    </message>
    <message>
        <source>%1 lies outside the calendar, which runs from %2 to %3.</source>
        <translation>%1 wykracza poza kalendarz, który obejmuje daty od %2 do %3.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie after %2.</source>
        <translation>Dla %1 nie ma odpowiedzi: wypadałaby po %2.</translation>
    </message>
    <message>
        <source>Count the public holidays of the region CODE (such as DE-BY) instead of the settings file&apos;s region; none counts none.</source>
        <translation>Liczy dni ustawowo wolne regionu CODE (np. DE-BY) zamiast regionu z pliku ustawień; none nie liczy żadnych.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Write the region CODE into the settings file, as the window&apos;s Save writes it; none removes it.</source>
        <translation>Zapisuje region CODE w pliku ustawień tak, jak robi to „Zapisz” w oknie; none go usuwa.</translation>
    </message>
    <message>
        <source>List the regions whose public holidays are built in: the code, the name and the years with data.</source>
        <translation>Wypisuje regiony z wbudowanymi dniami ustawowo wolnymi: kod, nazwę i lata, dla których są dane.</translation>
    </message>
    <message>
        <source>--region does not go with %1.</source>
        <translation>--region nie łączy się z %1.</translation>
    </message>
    <message>
        <source>There are no public holidays for the region %1; give a code that --regions lists, such as DE-BY, or none.</source>
        <translation>Brak dni ustawowo wolnych dla regionu %1; podaj kod z listy --regions, np. DE-BY, albo none.</translation>
    </message>
    <message>
        <source>%1 is not a date: %2 is a %3, not a %4.</source>
        <translation>%1 nie jest datą: %2 to %3, nie %4.</translation>
    </message>
    <message>
        <source>Remove the holidays before DATE from the settings file, as the window&apos;s Save writes it, and say how many were removed.</source>
        <translation>Usuwa z pliku ustawień dni świąteczne sprzed DATE, tak jak robi to „Zapisz” w oknie, i podaje, ile usunięto.</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Removes every holiday before DATE, saves the settings file and says how many were removed.</source>
        <translation>Usuwa wszystkie dni świąteczne sprzed DATE, zapisuje plik ustawień i podaje, ile usunięto.</translation>
    </message>
    <message>
        <source>--import names each date it adds after the SUMMARY of its events (a date already listed keeps its own name) and then lists the dates added as --list does; --export writes each holiday&apos;s name as its event&apos;s SUMMARY.</source>
        <translation>--import nadaje każdej dodanej dacie nazwę z SUMMARY jej wydarzeń (data, która już jest na liście, zachowuje własną nazwę), a potem wypisuje dodane daty tak jak --list; --export zapisuje nazwę każdego dnia świątecznego jako SUMMARY jego wydarzenia.</translation>
    </message>
    <message>
        <source>Nothing to do: give --add N or --count FROM TO, --import FILE or --export FILE, --list or --remove-before DATE.</source>
        <translation>Nie ma nic do zrobienia: podaj --add N lub --count FROM TO, --import FILE lub --export FILE, --list lub --remove-before DATE.</translation>
    </message>
    <message>
        <source>Holidays removed: %1, still listed: %2</source>
        <translation>Usunięte dni świąteczne: %1, nadal na liście: %2</translation>
    </message>
    <message>
        <source>Print the holidays of the settings file, one a line: the date as YYYY-MM-DD, a tab, the weekday in English, a tab and the name; then the working days, each with a fourth field &quot;working&quot;.</source>
        <translation>Wypisz dni świąteczne z pliku ustawień, po jednym w wierszu: data w postaci RRRR-MM-DD, tabulator, dzień tygodnia po angielsku, tabulator i nazwa; potem dni robocze, każdy z czwartym polem „working”.</translation>
    </message>
    <message>
        <source>Make DATE a working day in the settings file, as the window&apos;s Working Day does: a weekend date or a public holiday becomes a working date.</source>
        <translation>Ustaw DATĘ jako dzień roboczy w pliku ustawień, tak jak robi to „Dzień roboczy” w oknie: dzień weekendu lub dzień ustawowo wolny staje się dniem roboczym.</translation>
    </message>
    <message>
        <source>Make DATE a non-working day in the settings file, as the window&apos;s Non-Working Day does: a working date is taken off its list.</source>
        <translation>Ustaw DATĘ jako dzień wolny w pliku ustawień, tak jak robi to „Dzień wolny” w oknie: dzień roboczy zostaje usunięty ze swojej listy.</translation>
    </message>
    <message>
        <source>Prints the holidays, one a line: YYYY-MM-DD, a tab, the weekday in English, a tab and the holiday&apos;s name (empty when it has none).  Prints nothing when there are none.  The working days (weekend dates and public holidays that are worked) follow on lines of their own with a fourth field, &quot;working&quot;: 2026-02-14, Saturday, the name (&quot;Make-up day (CN)&quot; for a region&apos;s, empty for your own) and &quot;working&quot;, separated by tabs.</source>
        <translation>Wypisuje dni świąteczne, po jednym w wierszu: RRRR-MM-DD, tabulator, dzień tygodnia po angielsku, tabulator i nazwa dnia świątecznego (pusta, gdy jej nie ma).  Nie wypisuje nic, gdy nie ma żadnych.  Dni robocze (dni weekendu i dni ustawowo wolne, w które się pracuje) następują w osobnych wierszach z czwartym polem „working”: 2026-02-14, Saturday, nazwa („Make-up day (CN)” dla dni regionu, pusta dla Twoich) i „working”, rozdzielone tabulatorami.</translation>
    </message>
    <message>
        <source>--work makes DATE a working day, as the window&apos;s Working Day does: a weekend date or a public holiday of the region becomes a working date, which --add, --subtract and --count then count; a holiday on DATE is taken off the list.  --no-work undoes it, as Non-Working Day does: a working date is taken off its list, and any other working day becomes a holiday.  Both save the settings file and say what DATE now is.</source>
        <translation>--work ustawia DATĘ jako dzień roboczy, tak jak „Dzień roboczy” w oknie: dzień weekendu lub dzień ustawowo wolny regionu staje się dniem roboczym, który --add, --subtract i --count odtąd liczą; dzień świąteczny w DATĘ zostaje usunięty z listy.  --no-work to cofa, tak jak „Dzień wolny”: dzień roboczy zostaje usunięty ze swojej listy, a każdy inny dzień roboczy staje się dniem świątecznym.  Obie opcje zapisują plik ustawień i podają, czym jest teraz DATA.</translation>
    </message>
    <message>
        <source>Cannot add more working days: the list holds %1 already. Remove some with --no-work first.</source>
        <translation>Nie można dodać kolejnych dni roboczych: lista zawiera już %1. Najpierw usuń część za pomocą --no-work.</translation>
    </message>
    <message>
        <source>Cannot add more holidays: the list holds %1 already. Remove some with --remove-before first.</source>
        <translation>Nie można dodać kolejnych dni świątecznych: lista zawiera już %1. Najpierw usuń część za pomocą --remove-before.</translation>
    </message>
    <message>
        <source>%1 is a working day.</source>
        <translation>%1 jest dniem roboczym.</translation>
    </message>
    <message>
        <source>%1 is a non-working day.</source>
        <translation>%1 jest dniem wolnym.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s bank holidays too.</source>
        <translation>Z --region lub --set-region: licz też dni wolne dla banków w regionie.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s optional days off too.</source>
        <translation>Z --region lub --set-region: licz też fakultatywne dni wolne w regionie.</translation>
    </message>
    <message>
        <source>With a region, --add, --subtract and --count count its public holidays too, and warn when an answer lies outside the years with data or in years whose holidays are only estimated.  --list and --export give its public holidays after the list, in the years A to B or in this year and the next, each name followed by the code in brackets.  --bank-holidays and --optional-days count its bank holidays and optional days off too.</source>
        <translation>Z regionem --add, --subtract i --count liczą też jego dni ustawowo wolne i ostrzegają, gdy odpowiedź wypada poza latami z danymi albo w latach, których dni wolne są tylko szacowane.  --list i --export podają jego dni ustawowo wolne po liście, w latach od A do B albo w tym i przyszłym roku, każdą nazwę z kodem w nawiasie.  --bank-holidays i --optional-days liczą też jego dni wolne dla banków i fakultatywne dni wolne.</translation>
    </message>
    <message>
        <source>Lists the regions whose public holidays are built in, from date-holidays and chinese-days: the ISO code, the name and the years with data, one a line, and for a region whose later years are estimated, the last year with official data.</source>
        <translation>Wypisuje regiony, których dni ustawowo wolne są wbudowane (z date-holidays i chinese-days): kod ISO, nazwę i lata, dla których są dane, po jednym w wierszu, a dla regionu, którego późniejsze lata są szacowane, ostatni rok z danymi urzędowymi.</translation>
    </message>
    <message>
        <source>Writes the region into the settings file: its public holidays then count as non-working days, as a region chosen in the window does; with --bank-holidays or --optional-days, those days too.  --set-region none removes it.  --region CODE uses a region for one run, in place of the file&apos;s.</source>
        <translation>Zapisuje region w pliku ustawień: jego dni ustawowo wolne liczą się wtedy jako dni wolne od pracy, tak jak przy regionie wybranym w oknie; z --bank-holidays lub --optional-days także te dni.  --set-region none go usuwa.  --region CODE używa regionu tylko w jednym wywołaniu, zamiast regionu z pliku.</translation>
    </message>
    <message>
        <source>%1 goes with --region or --set-region.</source>
        <translation>%1 działa tylko z --region lub --set-region.</translation>
    </message>
    <message>
        <source>%1 needs a region, not none.</source>
        <translation>%1 wymaga regionu, nie none.</translation>
    </message>
    <message>
        <source>With --import: take the dates of the years A to B instead of this year and the next; a single year A takes that year alone; &quot;all&quot; takes every year the file&apos;s dates reach.</source>
        <translation>Z --import: bierze daty z lat od A do B zamiast z tego i przyszłego roku; pojedynczy rok A bierze tylko ten rok; „all” bierze każdy rok, do którego sięgają daty pliku.</translation>
    </message>
    <message>
        <source>There is no calendar file &quot;%1&quot;.</source>
        <translation>Nie ma pliku kalendarza „%1”.</translation>
    </message>
    <message>
        <source>The calendar file &quot;%1&quot; cannot be read.</source>
        <translation>Nie można odczytać pliku kalendarza „%1”.</translation>
    </message>
    <message>
        <source>The years %1 are neither one year nor two years from 1 to 9999, such as 2027 or 2027-2028.</source>
        <translation>Zakres %1 nie jest ani jednym rokiem, ani dwoma latami od 1 do 9999, np. 2027 lub 2027-2028.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>Brak pliku ustawień %1; liczone z wolną sobotą i niedzielą oraz ustawowymi dniami wolnymi %2.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off, an empty holiday list and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>Brak pliku ustawień %1; start z wolną sobotą i niedzielą, pustą listą dni świątecznych i ustawowymi dniami wolnymi %2.</translation>
    </message>
    <message>
        <source>Subscribe to the calendar published at URL (https://, http:// or webcal://): fetch it, keep its days in the settings file and count them besides the holiday list.</source>
        <translation>Subskrybuj kalendarz opublikowany pod adresem URL (https://, http:// lub webcal://): pobierz go, zachowaj jego dni w pliku ustawień i licz je obok listy dni wolnych.</translation>
    </message>
    <message>
        <source>URL</source>
        <extracomment>The name of an option&apos;s value in --help: a web address.</extracomment>
        <translation>URL</translation>
    </message>
    <message>
        <source>List the subscribed calendars: the address, the name, the days kept, the last good fetch and the next one due.</source>
        <translation>Wypisz subskrybowane kalendarze: adres, nazwę, zachowane dni, ostatnie udane pobranie i następne planowane.</translation>
    </message>
    <message>
        <source>Fetch every subscribed calendar now and keep the new copies.</source>
        <translation>Pobierz teraz każdy subskrybowany kalendarz i zachowaj nowe kopie.</translation>
    </message>
    <message>
        <source>End the subscription to the calendar at URL.</source>
        <translation>Zakończ subskrypcję kalendarza pod adresem URL.</translation>
    </message>
    <message>
        <source>Subscribes to a calendar that is published at an address, as companies, schools and governments publish their closing days: fetches it, says what it gives as --import does, and keeps the last good copy of its days in the settings file, apart from the holiday list.  Its days count as non-working days, in this year and the next at each fetch unless --years fixes the years.  --refresh fetches every subscription again (asking the server only for a changed copy); a fetch that fails or gives a broken calendar keeps the last good copy and says so.  --subscriptions lists them, --unsubscribe URL ends one.  --add, --subtract, --count and --list use the last good copies and never wait for the network.</source>
        <translation>Subskrybuje kalendarz opublikowany pod adresem, tak jak firmy, szkoły i urzędy publikują swoje dni zamknięcia: pobiera go, mówi, co daje, tak jak --import, i zachowuje ostatnią dobrą kopię jego dni w pliku ustawień, osobno od listy dni wolnych.  Jego dni liczą się jako dni wolne od pracy, przy każdym pobraniu w bieżącym i następnym roku, chyba że --years ustala lata.  --refresh pobiera ponownie każdą subskrypcję (prosząc serwer tylko o zmienioną kopię); pobranie, które się nie uda albo da uszkodzony kalendarz, zachowuje ostatnią dobrą kopię i mówi o tym.  --subscriptions je wypisuje, --unsubscribe URL kończy jedną.  --add, --subtract, --count i --list używają ostatnich dobrych kopii i nigdy nie czekają na sieć.</translation>
    </message>
    <message>
        <source>--years goes with --import, --export, --list and --subscribe only.</source>
        <translation>--years łączy się tylko z --import, --export, --list i --subscribe.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar at %1.</source>
        <translation>Zasubskrybowano kalendarz pod adresem %1.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar %1 at %2.</source>
        <translation>Zasubskrybowano kalendarz %1 pod adresem %2.</translation>
    </message>
    <message>
        <source>Days: %1 (%2)</source>
        <translation>Dni: %1 (%2)</translation>
    </message>
    <message>
        <source>On your holiday list already: %1, on weekend days: %2</source>
        <translation>Już na Twojej liście dni wolnych: %1, w dni weekendu: %2</translation>
    </message>
    <message>
        <source>They count besides your holiday list and take none of its room.</source>
        <translation>Liczą się obok Twojej listy dni wolnych i nie zajmują na niej miejsca.</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 nie jest adresem kalendarza: podaj adres zaczynający się od https://, http:// lub webcal://.</translation>
    </message>
    <message>
        <source>There are %1 subscriptions already, as many as the settings file keeps. Remove one with --unsubscribe first.</source>
        <translation>Jest już %1 subskrypcji, tyle, ile mieści plik ustawień. Najpierw usuń jedną przez --unsubscribe.</translation>
    </message>
    <message>
        <source>There are no subscriptions to refresh.</source>
        <translation>Nie ma subskrypcji do odświeżenia.</translation>
    </message>
    <message>
        <source>There is no subscription to %1.</source>
        <translation>Nie ma subskrypcji %1.</translation>
    </message>
    <message>
        <source>The subscription to %1 was removed.</source>
        <translation>Subskrypcja %1 została usunięta.</translation>
    </message>
    <message>
        <source>warning: there is no keyring to keep the password in: it is asked for again at each fetch.</source>
        <translation>ostrzeżenie: brak pęku kluczy, w którym można zachować hasło; będzie ono pytane przy każdym pobraniu.</translation>
    </message>
    <message>
        <source>Give the command on a terminal to type them; the password is then kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>Wydaj polecenie w terminalu, aby je wpisać; hasło zostanie wtedy zachowane w pęku kluczy środowiska, nigdy w pliku ustawień.</translation>
    </message>
    <message>
        <source>The calendar at %1 asks for a user name and password.</source>
        <translation>Kalendarz pod adresem %1 wymaga nazwy użytkownika i hasła.</translation>
    </message>
    <message>
        <source>User name: </source>
        <extracomment>Asked on the terminal; the user name offered is in brackets, taken by pressing Enter.</extracomment>
        <translation>Nazwa użytkownika: </translation>
    </message>
    <message>
        <source>User name [%1]: </source>
        <translation>Nazwa użytkownika [%1]: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Hasło: </translation>
    </message>
    <message>
        <source>warning: public holidays of %1 are known for %2–%3 only; days outside those years are counted without them.</source>
        <extracomment>%1 a region&apos;s code, %2–%3 the years of its data.</extracomment>
        <translation>ostrzeżenie: dni ustawowo wolne dla %1 są znane tylko w latach %2–%3; dni spoza tych lat są liczone bez nich.</translation>
    </message>
    <message>
        <source>warning: the public holidays of %1 after %2 are estimated, as the official list for those years is not published yet; they are counted as the rules give them.</source>
        <extracomment>%1 a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>ostrzeżenie: dni ustawowo wolne regionu %1 po %2 roku są szacowane, bo urzędowa lista na te lata nie została jeszcze opublikowana; są liczone tak, jak wynikają z reguł.</translation>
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
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: writes the weekend days and holidays to the settings file. Short: the button is about 57 pixels wide.</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: loads the weekend days and holidays from the settings file, in place of those the window shows. Short: the button is about 57 pixels wide.</extracomment>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Previous year</source>
        <extracomment>What a screen reader says for the buttons &quot;&lt;&lt;&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; and &quot;&gt;&gt;&quot;.</extracomment>
        <translation>Poprzedni rok</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Następny rok</translation>
    </message>
    <message>
        <source>Month/Year</source>
        <extracomment>Stands in the month title only until the first month is shown.</extracomment>
        <translation>Miesiąc/Rok</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Widok miesiąca</translation>
    </message>
    <message>
        <source>Make</source>
        <extracomment>Caption of the frame that holds the two choices &quot;Working Day&quot; and &quot;Non-Working Day&quot;: a click on one makes the selected day or weekday that (as in &quot;Make it a working day&quot;). One short word or two.</extracomment>
        <translation>Oznacz jako</translation>
    </message>
    <message>
        <source>Working Day</source>
        <extracomment>A choice that makes the selected date, or every such weekday, a working day. At most about 89 pixels wide.</extracomment>
        <translation>Dzień roboczy</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <extracomment>A choice that makes the selected date a holiday, or every such weekday a weekend day. At most about 89 pixels wide.</extracomment>
        <translation>Dzień wolny</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <extracomment>What a screen reader says for the arrow that marks the status of the selection.</extracomment>
        <translation>Oznaczony jako dzień roboczy</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>Oznaczony jako dzień wolny</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <extracomment>Caption of the frame of the calculator: a start date plus a number of working days gives the resulting date. At most about 110 pixels.</extracomment>
        <translation>Kalkulator dni pracy</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data początkowa</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>Between the start date above it and the number of working days below it: the start date plus that many working days. About 41 pixels.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>Liczba dni roboczych</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <extracomment>Stands after the box with the number of working days, as the unit of that number (&quot;5 working days&quot;). About 57 pixels.</extracomment>
        <translation>dni pracy</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>Data wynikowa</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <extracomment>The holiday list is full (it holds at most 100 dates).</extracomment>
        <translation>Nie można dodać kolejnych dni świątecznych.</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Title of the box that says the list of working dates is full.
----------
Title of the box that says the holiday list is full.</extracomment>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <extracomment>The key of the choice &quot;Working Day&quot;: Alt and a letter of its translated caption, not one of the other choice&apos;s key. Where the caption has no letter the keyboard types (Japanese, Chinese), the caption shows the letter in brackets, as in &quot;営業日(W)&quot;.</extracomment>
        <translation>Alt+R</translation>
        <extra-caption>Working Day</extra-caption>
    </message>
    <message>
        <source>Alt+N</source>
        <extracomment>The key of the choice &quot;Non-Working Day&quot;: Alt and a letter of its translated caption, not one of the other choice&apos;s key. Where the caption has no letter the keyboard types (Japanese, Chinese), the caption shows the letter in brackets, as in &quot;休業日(N)&quot;.</extracomment>
        <translation>Alt+W</translation>
        <extra-caption>Non-Working Day</extra-caption>
    </message>
    <message>
        <source>Current status of the selection</source>
        <translation>Bieżący stan zaznaczenia</translation>
    </message>
    <message>
        <source>Cannot Add More Working Days</source>
        <extracomment>The list of working dates is full (it holds at most 100 dates).</extracomment>
        <translation>Nie można dodać kolejnych dni roboczych.</translation>
    </message>
    <message>
        <source>Mark Every %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a working day: &quot;Mark Every Saturday Working&quot;.</extracomment>
        <translation>Oznacz dzień tygodnia %1 jako roboczy</translation>
    </message>
    <message>
        <source>Mark Every %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a weekend day: &quot;Mark Every Saturday Non-Working&quot;.</extracomment>
        <translation>Oznacz dzień tygodnia %1 jako wolny</translation>
    </message>
    <message>
        <source>Mark %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a working day: &quot;Mark 14/02/2026 Working&quot;.</extracomment>
        <translation>Oznacz %1 jako dzień roboczy</translation>
    </message>
    <message>
        <source>Mark %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a non-working day: &quot;Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Oznacz %1 jako dzień wolny</translation>
    </message>
    <message>
        <source>Holiday List…</source>
        <translation>Lista dni świątecznych…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::FileQuestions</name>
    <message>
        <source>%1 holds 1 holiday and a weekend that this window has not read.</source>
        <translation>Plik %1 zawiera 1 dzień świąteczny i dni weekendu, których to okno nie wczytało.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays and a weekend that this window has not read.</source>
        <translation>
            <numerusform>Plik %1 zawiera %Ln dzień świąteczny i dni weekendu, których to okno nie wczytało.</numerusform>
            <numerusform>Plik %1 zawiera %Ln dni świąteczne i dni weekendu, których to okno nie wczytało.</numerusform>
            <numerusform>Plik %1 zawiera %Ln dni świątecznych i dni weekendu, których to okno nie wczytało.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds 1 holiday that this window has not read.</source>
        <translation>Plik %1 zawiera 1 dzień świąteczny, którego to okno nie wczytało.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays that this window has not read.</source>
        <translation>
            <numerusform>Plik %1 zawiera %Ln dzień świąteczny, którego to okno nie wczytało.</numerusform>
            <numerusform>Plik %1 zawiera %Ln dni świąteczne, których to okno nie wczytało.</numerusform>
            <numerusform>Plik %1 zawiera %Ln dni świątecznych, których to okno nie wczytało.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds a weekend that this window has not read.</source>
        <translation>Plik %1 zawiera dni weekendu, których to okno nie wczytało.</translation>
    </message>
    <message>
        <source>%1 gives 1 holiday another name than this window does.</source>
        <translation>Plik %1 nadaje 1 dniu świątecznemu inną nazwę niż to okno.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %Ln holidays other names than this window does.</source>
        <translation>
            <numerusform>Plik %1 nadaje %Ln dniu świątecznemu inną nazwę niż to okno.</numerusform>
            <numerusform>Plik %1 nadaje %Ln dniom świątecznym inne nazwy niż to okno.</numerusform>
            <numerusform>Plik %1 nadaje %Ln dniom świątecznym inne nazwy niż to okno.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no region, unlike this window.</source>
        <translation>Plik %1 nie zawiera regionu, w przeciwieństwie do tego okna.</translation>
    </message>
    <message>
        <source>%1 holds the region %2, which this window has not read.</source>
        <translation>Plik %1 zawiera region %2, którego to okno nie wczytało.</translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the holidays that this window shows.</source>
        <translation>
            <numerusform>W pliku %1 nie ma już %Ln z dni świątecznych widocznych w tym oknie.</numerusform>
            <numerusform>W pliku %1 nie ma już %Ln z dni świątecznych widocznych w tym oknie.</numerusform>
            <numerusform>W pliku %1 nie ma już %Ln z dni świątecznych widocznych w tym oknie.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed since this window last read or saved it.</source>
        <translation>Plik %1 zmienił się od czasu, gdy to okno ostatnio go wczytało lub zapisało.</translation>
    </message>
    <message>
        <source>Merge and Save keeps the changes of both. Replace writes only what this window shows.</source>
        <translation>„Scal i zapisz” zachowuje zmiany z obu stron. „Zastąp” zapisuje tylko to, co pokazuje to okno.</translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln holidays, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>Nie można scalić: razem dałyby %Ln dzień świąteczny, więcej niż %1, które mieści lista. „Zastąp” zapisuje tylko to, co pokazuje to okno.</numerusform>
            <numerusform>Nie można scalić: razem dałyby %Ln dni świąteczne, więcej niż %1, które mieści lista. „Zastąp” zapisuje tylko to, co pokazuje to okno.</numerusform>
            <numerusform>Nie można scalić: razem dałyby %Ln dni świątecznych, więcej niż %1, które mieści lista. „Zastąp” zapisuje tylko to, co pokazuje to okno.</numerusform>
        </translation>
    </message>
    <message>
        <source>The two cannot be merged: together they would make all seven days of the week weekend days. Replace writes only what this window shows.</source>
        <translation>Nie można scalić: razem wszystkie siedem dni tygodnia byłoby dniami weekendu. „Zastąp” zapisuje tylko to, co pokazuje to okno.</translation>
    </message>
    <message>
        <source>Replace writes the settings this window shows in its place. Cancel leaves the file as it is.</source>
        <translation>„Zastąp” zapisuje w jego miejsce ustawienia widoczne w tym oknie. „Anuluj” pozostawia plik bez zmian.</translation>
    </message>
    <message>
        <source>Merge and Save</source>
        <extracomment>Button: writes the window&apos;s changes and the file&apos;s together into the file.</extracomment>
        <translation>Scal i zapisz</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button: writes what the window shows over the file, dropping the file&apos;s changes.</extracomment>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and read the file?</source>
        <translation>Odrzucić niezapisane zmiany i wczytać plik?</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and loads the settings file, as the window&apos;s &quot;Read&quot; button does; use the same word as that button.</extracomment>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>The weekend days or holidays have changed since they were last saved or read. Save them before the program ends?</source>
        <translation>Dni weekendu lub dni świąteczne zmieniły się od ostatniego zapisu lub wczytania. Zapisać je przed zakończeniem programu?</translation>
    </message>
    <message>
        <source>%1 holds 1 working day that this window has not read.</source>
        <translation>Plik %1 zawiera 1 dzień roboczy, którego to okno nie wczytało.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln working days that this window has not read.</source>
        <translation>
            <numerusform>Plik %1 zawiera %Ln dzień roboczy, którego to okno nie wczytało.</numerusform>
            <numerusform>Plik %1 zawiera %Ln dni robocze, których to okno nie wczytało.</numerusform>
            <numerusform>Plik %1 zawiera %Ln dni roboczych, których to okno nie wczytało.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the working days that this window shows.</source>
        <translation>
            <numerusform>W pliku %1 nie ma już %Ln z dni roboczych widocznych w tym oknie.</numerusform>
            <numerusform>W pliku %1 nie ma już %Ln z dni roboczych widocznych w tym oknie.</numerusform>
            <numerusform>W pliku %1 nie ma już %Ln z dni roboczych widocznych w tym oknie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln working days, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>Nie można ich scalić: razem dałyby %Ln dzień roboczy, więcej niż %1, które mieści lista. Zastąp zapisuje tylko to, co pokazuje to okno.</numerusform>
            <numerusform>Nie można ich scalić: razem dałyby %Ln dni robocze, więcej niż %1, które mieści lista. Zastąp zapisuje tylko to, co pokazuje to okno.</numerusform>
            <numerusform>Nie można ich scalić: razem dałyby %Ln dni roboczych, więcej niż %1, które mieści lista. Zastąp zapisuje tylko to, co pokazuje to okno.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was saved. Create that file again, or remove the link so that Save writes a file of its own in its place, then save again.</source>
        <translation>Nic nie zapisano. Utwórz ten plik ponownie albo usuń dowiązanie, aby Zapisz utworzyło w jego miejscu własny plik, a następnie zapisz jeszcze raz.</translation>
    </message>
    <message>
        <source>%1 holds subscribed calendars, or copies of them, that this window has not read.</source>
        <translation>%1 zawiera subskrybowane kalendarze lub ich kopie, których to okno nie odczytało.</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and open %1?</source>
        <extracomment>%1 the settings file to open.</extracomment>
        <translation>Odrzucić niezapisane zmiany i otworzyć %1?</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and opens another settings file, as &quot;Open Settings File…&quot; in the month view&apos;s menu does.</extracomment>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendar</name>
    <message>
        <source>(without a name)</source>
        <translation>(bez nazwy)</translation>
    </message>
    <message>
        <source>Skipped, events with times of day (meetings): %1</source>
        <translation>Pominięte, wydarzenia z godziną (spotkania): %1</translation>
    </message>
    <message>
        <source>Skipped, cancelled events: %1</source>
        <translation>Pominięte, odwołane wydarzenia: %1</translation>
    </message>
    <message>
        <source>Skipped, events without a date: %1</source>
        <translation>Pominięte, wydarzenia bez daty: %1</translation>
    </message>
    <message>
        <source>Skipped, dates before the year 1 or after the year 9999: %1</source>
        <translation>Pominięte, daty sprzed roku 1 lub po roku 9999: %1</translation>
    </message>
    <message>
        <source>Cannot import holidays from the calendar file &quot;%1&quot;.
%2</source>
        <translation>Nie można zaimportować dni świątecznych z pliku kalendarza „%1”.
%2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, too large for a calendar of holidays. Export fewer years from the calendar program, then import that file.</source>
        <translation>Plik jest większy niż %1 MB, za duży jak na kalendarz dni świątecznych. Wyeksportuj mniej lat z programu kalendarza, a następnie zaimportuj ten plik.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it holds no calendar that can be read. Choose an .ics file exported by a calendar program.</source>
        <translation>To nie jest plik iCalendar: nie zawiera kalendarza, który da się odczytać. Wybierz plik .ics wyeksportowany przez program kalendarza.</translation>
    </message>
    <message>
        <source>The file&apos;s parts lie inside one another more deeply than in any calendar, so it is not read. Choose an .ics file exported by a calendar program.</source>
        <translation>Części pliku są zagnieżdżone głębiej niż w jakimkolwiek kalendarzu, więc nie jest on odczytywany. Wybierz plik .ics wyeksportowany przez program kalendarza.</translation>
    </message>
    <message>
        <source>The calendar in the file holds no events, so there are no dates to import.</source>
        <translation>Kalendarz w pliku nie zawiera wydarzeń, więc nie ma dat do zaimportowania.</translation>
    </message>
    <message>
        <source>Holidays added: %1</source>
        <translation>Dodane dni świąteczne: %1</translation>
    </message>
    <message>
        <source>Already listed: %1</source>
        <translation>Już na liście: %1</translation>
    </message>
    <message>
        <source>Holidays imported from the calendar file &quot;%1&quot;.
%2</source>
        <translation>Zaimportowano dni świąteczne z pliku kalendarza „%1”.
%2</translation>
    </message>
    <message>
        <source>Non-working day</source>
        <translation>Dzień wolny</translation>
    </message>
    <message>
        <source>Cannot export the holidays to the calendar file &quot;%1&quot;.
%2</source>
        <translation>Nie można wyeksportować dni świątecznych do pliku kalendarza „%1”.
%2</translation>
    </message>
    <message>
        <source>Skipped, events that end before they start: %1</source>
        <translation>Pominięte, wydarzenia kończące się przed rozpoczęciem: %1</translation>
    </message>
    <message>
        <source>Skipped, events with a negative length (DURATION): %1</source>
        <translation>Pominięte, wydarzenia o ujemnej długości (DURATION): %1</translation>
    </message>
    <message>
        <source>Skipped, events and other parts after the end of the calendar (END:VCALENDAR): %1</source>
        <translation>Pominięte, wydarzenia i inne części po końcu kalendarza (END:VCALENDAR): %1</translation>
    </message>
    <message>
        <source>Skipped, dates outside %1: %2</source>
        <translation>Pominięte, daty poza %1: %2</translation>
    </message>
    <message>
        <source>Properties that could not be read, ignored: %1</source>
        <translation>Właściwości, których nie udało się odczytać, pominięte: %1</translation>
    </message>
    <message>
        <source>Events that repeat without an end were counted up to %1.</source>
        <translation>Wydarzenia cykliczne bez końca policzono do roku %1.</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 w wierszu %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>The reading of the file was stopped.</source>
        <translation>Odczyt pliku został przerwany.</translation>
    </message>
    <message>
        <source>Part of the event &quot;%1&quot; cannot be read%2, so its dates are not certain. Correct the file or export it again.</source>
        <translation>Części wydarzenia „%1” nie da się odczytać%2, więc jego daty nie są pewne. Popraw plik lub wyeksportuj go ponownie.</translation>
    </message>
    <message>
        <source>Part of the time zone &quot;%1&quot; cannot be read%2, so the dates of its events are not certain. Correct the file or export it again.</source>
        <translation>Części strefy czasowej „%1” nie da się odczytać%2, więc daty jej wydarzeń nie są pewne. Popraw plik lub wyeksportuj go ponownie.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; names a day or time that does not exist%2, such as a 13th month or 30 February. Correct the file or export it again.</source>
        <translation>Wydarzenie „%1” podaje dzień lub godzinę, które nie istnieją%2, np. 13. miesiąc albo 30 lutego. Popraw plik lub wyeksportuj go ponownie.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; repeats in a way that cannot be imported%2: more than one rule, an exception rule (EXRULE), repeats within a day, or extra periods. Export the calendar with single dates, or remove that event.</source>
        <translation>Wydarzenie „%1” powtarza się w sposób, którego nie da się zaimportować%2: więcej niż jedna reguła, reguła wyjątku (EXRULE), powtórzenia w ciągu dnia lub dodatkowe okresy. Wyeksportuj kalendarz z pojedynczymi datami albo usuń to wydarzenie.</translation>
    </message>
    <message>
        <source>The file holds repeating events (&quot;%1&quot;%2), and their dates can only be worked out within the years %3 to %4. Choose years within them.</source>
        <translation>Plik zawiera wydarzenia cykliczne („%1”%2), a ich daty można obliczyć tylko w latach od %3 do %4. Wybierz lata z tego zakresu.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the event &quot;%1&quot;%2 repeats too often to be worked out for so many years. Choose fewer years, or export fewer events.</source>
        <translation>Rozwinięcie tego kalendarza trwa zbyt długo: wydarzenie „%1”%2 powtarza się zbyt często, by obliczyć je dla tylu lat. Wybierz mniej lat albo wyeksportuj mniej wydarzeń.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the time zone &quot;%1&quot;%2 changes its clocks far more often than any real time zone. Correct the file or export it again.</source>
        <translation>Rozwinięcie tego kalendarza trwa zbyt długo: strefa czasowa „%1”%2 zmienia czas znacznie częściej niż jakakolwiek prawdziwa strefa. Popraw plik lub wyeksportuj go ponownie.</translation>
    </message>
    <message>
        <source>Dates in the file: %1, not listed yet: %2.</source>
        <translation>Daty w pliku: %1, jeszcze nie na liście: %2.</translation>
    </message>
    <message>
        <source>By year: %1.</source>
        <translation>Według lat: %1.</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2. Nothing was added.</source>
        <translation>Wolne miejsca na liście dni świątecznych: %1 z %2. Niczego nie dodano.</translation>
    </message>
    <message>
        <source>Fewer years will fit: choose fewer years.</source>
        <translation>Zmieści się mniej lat: wybierz krótszy zakres.</translation>
    </message>
    <message>
        <source>Not even one year&apos;s dates fit: remove holidays from the list first.</source>
        <translation>Nie mieszczą się nawet daty jednego roku: najpierw usuń dni świąteczne z listy.</translation>
    </message>
    <message>
        <source>This is a folder, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>To jest folder, a nie plik kalendarza. Podaj zamiast niego nazwę pliku .ics.</translation>
    </message>
    <message>
        <source>This is a named pipe, a device or a socket, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>To jest potok nazwany, urządzenie lub gniazdo, a nie plik kalendarza. Podaj zamiast tego nazwę pliku .ics.</translation>
    </message>
    <message>
        <source>Working days in the file: %1, not listed yet: %2.</source>
        <translation>Dni robocze w pliku: %1, jeszcze nie na liście: %2.</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2. Nothing was added.</source>
        <translation>Wolne miejsca na liście dni roboczych: %1 z %2. Niczego nie dodano.</translation>
    </message>
    <message>
        <source>Choose fewer years, or remove working days from the list first.</source>
        <translation>Wybierz mniej lat albo najpierw usuń dni robocze z listy.</translation>
    </message>
    <message>
        <source>Working days added: %1</source>
        <translation>Dodane dni robocze: %1</translation>
    </message>
    <message>
        <source>Working days already listed: %1</source>
        <translation>Dni robocze już na liście: %1</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Dzień roboczy</translation>
    </message>
    <message>
        <source>a yearly rule with BYMONTHDAY but without BYMONTH cannot be expanded correctly here</source>
        <translation>reguły rocznej z BYMONTHDAY, ale bez BYMONTH, nie da się tu poprawnie rozwinąć</translation>
    </message>
    <message>
        <source>a negative BYMONTHDAY in a daily rule cannot be expanded correctly here</source>
        <translation>ujemnego BYMONTHDAY w regule dziennej nie da się tu poprawnie rozwinąć</translation>
    </message>
    <message>
        <source>BYSETPOS in a weekly rule cannot be expanded correctly here</source>
        <translation>BYSETPOS w regule tygodniowej nie da się tu poprawnie rozwinąć</translation>
    </message>
    <message>
        <source>BYYEARDAY together with BYMONTH cannot be expanded correctly here</source>
        <translation>BYYEARDAY razem z BYMONTH nie da się tu poprawnie rozwinąć</translation>
    </message>
    <message>
        <source>BYWEEKNO with a week at the turn of the year, a week counted from the end of the year, or without BYDAY cannot be expanded correctly here</source>
        <translation>BYWEEKNO z tygodniem na przełomie roku, tygodniem liczonym od końca roku lub bez BYDAY nie da się tu poprawnie rozwinąć</translation>
    </message>
    <message>
        <source>the rule does not give the event&apos;s own start (DTSTART), which is always its first date</source>
        <translation>reguła nie daje początku samego wydarzenia (DTSTART), który jest zawsze jego pierwszą datą</translation>
    </message>
    <message>
        <source>The calendar library crashed.</source>
        <translation>Biblioteka kalendarza uległa awarii.</translation>
    </message>
    <message>
        <source>It took too long.</source>
        <translation>Trwało to zbyt długo.</translation>
    </message>
    <message>
        <source>It needed too much memory.</source>
        <translation>Potrzebował zbyt dużo pamięci.</translation>
    </message>
    <message>
        <source>Its answer was too long.</source>
        <translation>Jego odpowiedź była zbyt długa.</translation>
    </message>
    <message>
        <source>Its answer could not be understood.</source>
        <translation>Jego odpowiedzi nie dało się zrozumieć.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Nie udało się go uruchomić.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; cannot be imported%2: %3. Export the calendar with single dates, or remove that event.</source>
        <translation>Nie da się zaimportować wydarzenia „%1”%2: %3. Wyeksportuj kalendarz z pojedynczymi datami albo usuń to wydarzenie.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped on the rule on line %1 (%2). %3 Nothing was changed. Remove that event, or export the calendar again.</source>
        <translation>Nie udało się odczytać tego kalendarza: program odczytujący zatrzymał się na regule w wierszu %1 (%2). %3 Nic nie zostało zmienione. Usuń to wydarzenie albo wyeksportuj kalendarz ponownie.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped. %1 Nothing was changed. Export the calendar again, or choose another file.</source>
        <translation>Nie udało się odczytać tego kalendarza: program odczytujący zatrzymał się. %1 Nic nie zostało zmienione. Wyeksportuj kalendarz ponownie albo wybierz inny plik.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates.</source>
        <translation>Nie ma nic do zaimportowania: plik nie zawiera dat całodniowych.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates in %1.</source>
        <translation>Nie ma nic do zaimportowania: plik nie zawiera dat całodniowych w okresie %1.</translation>
    </message>
    <message>
        <source>The file&apos;s dates do not fit even for one year: each year gives more than the %1 dates the list can hold.</source>
        <translation>Daty z pliku nie mieszczą się nawet dla jednego roku: każdy rok daje więcej niż %1 dat, które mieści lista.</translation>
    </message>
    <message>
        <source>The calendar ends before its END:VCALENDAR line: it came cut off.</source>
        <translation>Kalendarz kończy się przed wierszem END:VCALENDAR: dotarł ucięty.</translation>
    </message>
    <message>
        <source>The calendar gives %1 days for %2, more than the %3 a subscription can keep. Subscribe for fewer years.</source>
        <translation>Kalendarz daje %1 dni na %2, więcej niż %3, które może zachować subskrypcja. Subskrybuj na mniej lat.</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendarActions</name>
    <message>
        <source>Import holidays from calendar file…</source>
        <translation>Importuj dni świąteczne z pliku kalendarza…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Export holidays to calendar file…</source>
        <translation>Eksportuj dni świąteczne do pliku kalendarza…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.ics)&quot; as it is.</extracomment>
        <translation>Pliki iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>holidays.ics</source>
        <extracomment>The name the export dialog offers for the new file; keep &quot;.ics&quot;.</extracomment>
        <translation>swieta.ics</translation>
    </message>
    <message>
        <source>Import holidays from calendar file</source>
        <translation>Importuj dni świąteczne z pliku kalendarza</translation>
    </message>
    <message>
        <source>Export holidays to calendar file</source>
        <translation>Eksportuj dni świąteczne do pliku kalendarza</translation>
    </message>
    <message>
        <source>1 holiday added.</source>
        <extracomment>Told to a screen reader once an import has added its dates.</extracomment>
        <translation>Dodano 1 dzień wolny.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays added.</source>
        <translation>
            <numerusform>Dodano %Ln dzień wolny.</numerusform>
            <numerusform>Dodano %Ln dni wolne.</numerusform>
            <numerusform>Dodano %Ln dni wolnych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscribe to Calendar…</source>
        <translation>Subskrybuj kalendarz…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>Fetches the subscribed calendars again.</extracomment>
        <translation>Odśwież</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Import Holidays from %1</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for an import: &quot;Import Holidays from holidays.ics&quot; (the file&apos;s name).</extracomment>
        <translation>Importuj dni świąteczne z pliku %1</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListDialog</name>
    <message>
        <source>Remove Before</source>
        <translation>Usuń sprzed</translation>
    </message>
    <message>
        <source>Remove every holiday &amp;before:</source>
        <translation>Usuń wszystkie dni świąteczne &amp;sprzed:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Buttons of the holiday list. &quot;&amp;&quot; goes before the letter that Alt presses the button with: a letter of the translated caption that the other buttons do not use. Remove: removes the selected holidays.</extracomment>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Remove &amp;Before…</source>
        <extracomment>Opens a question for a date and removes every holiday before it.</extracomment>
        <translation>Usuń &amp;sprzed…</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <extracomment>Shows the selected holiday&apos;s month in the window.</extracomment>
        <translation>&amp;Pokaż</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Dni świąteczne</translation>
    </message>
    <message>
        <source>No holiday lies before %1.</source>
        <translation>Przed dniem %1 nie ma żadnego dnia świątecznego.</translation>
    </message>
    <message>
        <source>Remove the holiday before %1?</source>
        <extracomment>The one holiday that lies before the date %1: the question whether to remove it.</extracomment>
        <translation>Usunąć dzień świąteczny przed dniem %1?</translation>
    </message>
    <message numerus="yes">
        <source>Remove the %Ln holidays before %1?</source>
        <extracomment>%Ln holidays lie before the date %1: the question whether to remove them.</extracomment>
        <translation>
            <numerusform>Usunąć %Ln dzień świąteczny przed dniem %1?</numerusform>
            <numerusform>Usunąć %Ln dni świąteczne przed dniem %1?</numerusform>
            <numerusform>Usunąć %Ln dni świątecznych przed dniem %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>1 stays listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: one holiday would be left.</extracomment>
        <translation>Na liście zostanie 1 dzień.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: how many would be left.</extracomment>
        <translation>
            <numerusform>Na liście zostanie %Ln dzień.</numerusform>
            <numerusform>Na liście zostaną %Ln dni.</numerusform>
            <numerusform>Na liście zostanie %Ln dni.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 holiday removed. %1</source>
        <extracomment>Told to a screen reader after one holiday was removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>Usunięto 1 dzień wolny. %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays removed. %1</source>
        <extracomment>Told to a screen reader after holidays were removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>
            <numerusform>Usunięto %Ln dzień wolny. %1</numerusform>
            <numerusform>Usunięto %Ln dni wolne. %1</numerusform>
            <numerusform>Usunięto %Ln dni wolnych. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Holidays</source>
        <extracomment>The holiday list dialog&apos;s pages: the holidays, and the dates that are worked although they are weekend days or public holidays.</extracomment>
        <translation>&amp;Dni świąteczne</translation>
    </message>
    <message>
        <source>&amp;Working Days</source>
        <translation>Dni &amp;robocze</translation>
    </message>
    <message>
        <source>Edit Holiday List</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for what was done in the dialog Holidays: names changed, holidays removed.</extracomment>
        <translation>Edytuj listę dni świątecznych</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListModel</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Dzień tygodnia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>%1 of %2 holidays listed</source>
        <extracomment>Above the table of holidays: how many are listed of the most the list takes, e.g. &quot;23 of 100 holidays listed&quot;.</extracomment>
        <translation>Na liście: %1 z %2 dni świątecznych</translation>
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
        <translation>Import dni świątecznych</translation>
    </message>
    <message>
        <source>Calendar file: %1</source>
        <translation>Plik kalendarza: %1</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Stands before the first year whose dates are imported (a number box).</extracomment>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Stands before the last year whose dates are imported (a number box).</extracomment>
        <translation>Do</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Button: adds the dates shown to the holiday list.</extracomment>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… i %1 więcej</translation>
    </message>
    <message>
        <source>New: %1, already listed: %2, on weekend days: %3, outside %4: %5</source>
        <translation>Nowe: %1, już na liście: %2, w dni weekendu: %3, poza %4: %5</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2.</source>
        <translation>Wolne miejsca na liście dni świątecznych: %1 z %2.</translation>
    </message>
    <message>
        <source>Every one of these dates is listed already.</source>
        <translation>Wszystkie te daty są już na liście.</translation>
    </message>
    <message>
        <source>Reading the calendar file</source>
        <extracomment>What a screen reader says for the progress bar of the import&apos;s preview.</extracomment>
        <translation>Wczytywanie pliku kalendarza</translation>
    </message>
    <message>
        <source>Dates in the file</source>
        <extracomment>What a screen reader says for the list of the dates the file gives.</extracomment>
        <translation>Daty w pliku</translation>
    </message>
    <message>
        <source>(working day)</source>
        <extracomment>In the import&apos;s list of dates, after a date that the file gives as a working day (a make-up working day), not a holiday.</extracomment>
        <translation>(dzień roboczy)</translation>
    </message>
    <message>
        <source>Working days: %1, new: %2</source>
        <extracomment>In the import&apos;s preview: the dates the file gives as working days (make-up working days), which go into the list of working days.</extracomment>
        <translation>Dni robocze: %1, nowe: %2</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2.</source>
        <translation>Wolne miejsca na liście dni roboczych: %1 z %2.</translation>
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
        <translation>Skróty klawiszowe</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The columns of the list of keyboard shortcuts.</extracomment>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Anywhere in the window</source>
        <translation>W dowolnym miejscu okna</translation>
    </message>
    <message>
        <source>In the month view, while it has the focus</source>
        <translation>W widoku miesiąca, gdy ma fokus</translation>
    </message>
</context>
<context>
    <name>daytab::LockWait</name>
    <message>
        <source>Save goes on as soon as it has finished.</source>
        <translation>Zapisywanie będzie kontynuowane, gdy tylko ten program skończy.</translation>
    </message>
    <message>
        <source>DAYTAB</source>
        <translation>DAYTAB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>&amp;Dzisiaj</translation>
    </message>
    <message>
        <source>&amp;Week Numbers</source>
        <translation>Numery &amp;tygodni</translation>
    </message>
    <message>
        <source>&amp;Count Working Days…</source>
        <translation>&amp;Policz dni robocze…</translation>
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
        <translation>Dzień wcześniej lub później; w wierszu dni tygodnia sąsiedni dzień tygodnia</translation>
    </message>
    <message>
        <source>The same weekday a week before or after; up from the first week, the weekday row</source>
        <translation>Ten sam dzień tygodnia tydzień wcześniej lub później; w górę z pierwszego tygodnia — wiersz dni tygodnia</translation>
    </message>
    <message>
        <source>The month before or after</source>
        <translation>Poprzedni lub następny miesiąc</translation>
    </message>
    <message>
        <source>The year before or after</source>
        <translation>Poprzedni lub następny rok</translation>
    </message>
    <message>
        <source>The first or last day of the month</source>
        <translation>Pierwszy lub ostatni dzień miesiąca</translation>
    </message>
    <message>
        <source>Selects the day or the weekday, as a click does</source>
        <translation>Zaznacza dzień lub dzień tygodnia, tak jak kliknięcie</translation>
    </message>
    <message>
        <source>Opens the month view&apos;s menu</source>
        <extracomment>In the list of keyboard shortcuts: what the Menu key and Shift+F10 do.</extracomment>
        <translation>Otwiera menu widoku miesiąca</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a day</source>
        <translation>Rozszerza liczone dni od wybranego dnia o jeden dzień</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a week</source>
        <translation>Rozszerza liczone dni od wybranego dnia o tydzień</translation>
    </message>
</context>
<context>
    <name>daytab::PrintActions</name>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drukuj…</translation>
    </message>
    <message>
        <source>E&amp;xport PDF…</source>
        <translation>Eksportuj do P&amp;DF…</translation>
    </message>
    <message>
        <source>What do you want to print?</source>
        <translation>Co wydrukować?</translation>
    </message>
    <message>
        <source>&amp;Year Planner %1</source>
        <extracomment>A button: the whole year of the month shown, on one page. %1 is the year.</extracomment>
        <translation>&amp;Planer roczny %1</translation>
    </message>
    <message>
        <source>&amp;Month: %1</source>
        <extracomment>A button: only the month shown. %1 is the month and its year, &quot;March 2027&quot;.</extracomment>
        <translation>&amp;Miesiąc: %1</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.
%2</source>
        <translation>Nie można zapisać pliku PDF „%1”.
%2</translation>
    </message>
    <message>
        <source>PDF file written: %1</source>
        <extracomment>Told to a screen reader once the PDF file is written; %1 is its name.</extracomment>
        <translation>Zapisano plik PDF: %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>Eksportuj do PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
</context>
<context>
    <name>daytab::Printout</name>
    <message>
        <source>Holidays and working days</source>
        <extracomment>The heading of the list of named days beside a printed month or year: the holidays with a name, the region&apos;s public holidays and the working days by exception.</extracomment>
        <translation>Dni świąteczne i dni robocze</translation>
    </message>
</context>
<context>
    <name>daytab::RangeCount</name>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days between two dates selected in the month view.</extracomment>
        <translation>Policzone dni robocze</translation>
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
        <translation>Dni ustawowo wolne</translation>
    </message>
    <message>
        <source>Search by country, region or code</source>
        <translation>Szukaj według kraju, regionu lub kodu</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>What a screen reader says for the search box of the list of regions.</extracomment>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regiony</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first entry of the list of regions: no region, no public holidays.</extracomment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the list of a region&apos;s public holidays: the date and the holiday&apos;s name.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Use its weekend days too</source>
        <translation>Użyj też dni weekendu regionu</translation>
    </message>
    <message>
        <source>No public holidays are counted; only the weekend days and your own list.</source>
        <translation>Nie są liczone żadne dni ustawowo wolne, tylko dni weekendu i Twoja własna lista.</translation>
    </message>
    <message>
        <source>Years with data: %1–%2</source>
        <translation>Lata z danymi: %1–%2</translation>
    </message>
    <message>
        <source>Public holidays in %1:</source>
        <translation>Dni ustawowo wolne w %1 r.:</translation>
    </message>
    <message>
        <source>%1 (observed)</source>
        <translation>%1 (dzień zastępczy)</translation>
    </message>
    <message>
        <source>Its weekend days: %1</source>
        <translation>Dni weekendu regionu: %1</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <extracomment>What a screen reader says for the button that empties the search box.</extracomment>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a row of a region&apos;s public holidays: the date and the holiday&apos;s name (&quot;Mon 29 Mar: Easter Monday&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No public holidays are counted now.</source>
        <extracomment>Told to a screen reader once &quot;None&quot; is chosen in Public Holidays.</extracomment>
        <translation>Teraz nie są liczone żadne dni ustawowo wolne.</translation>
    </message>
    <message>
        <source>Public holidays of %1 are counted now.</source>
        <extracomment>Told to a screen reader once a region is chosen in Public Holidays: its name as the list shows it, &quot;Germany – Bavaria (DE-BY)&quot;.</extracomment>
        <translation>Teraz liczone są dni ustawowo wolne: %1.</translation>
    </message>
    <message>
        <source>Count its bank holidays too</source>
        <translation>Licz też jego dni wolne dla banków</translation>
    </message>
    <message>
        <source>Count its optional days off too</source>
        <translation>Licz też jego fakultatywne dni wolne</translation>
    </message>
    <message>
        <source>Years with data: %1–%2 (official until %3, estimated after)</source>
        <extracomment>The years of a region&apos;s data, and the last year of them whose holidays are the officially published ones.</extracomment>
        <translation>Lata z danymi: %1–%2 (urzędowe do %3, potem szacowane)</translation>
    </message>
    <message>
        <source>%1 (bank holiday)</source>
        <extracomment>A bank holiday in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (dzień wolny dla banków)</translation>
    </message>
    <message>
        <source>%1 (optional day off)</source>
        <extracomment>An optional day off in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (fakultatywny dzień wolny)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day in the list of a region&apos;s holidays: %1 is the short weekday (&quot;Mon&quot;), %2 the date in the short form (&quot;3/29/2027&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Count No Public Holidays</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for choosing &quot;None&quot; in Public Holidays.</extracomment>
        <translation>Nie licz dni ustawowo wolnych</translation>
    </message>
    <message>
        <source>Count Public Holidays of %1</source>
        <translation>Licz dni ustawowo wolne: %1</translation>
    </message>
    <message>
        <source>Public Holidays…</source>
        <translation>Dni ustawowo wolne…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::RegionText</name>
    <message>
        <source>public holiday</source>
        <translation>dzień ustawowo wolny</translation>
    </message>
    <message>
        <source>bank holiday</source>
        <extracomment>A day off for banks and most offices, counted because the user chose the region&apos;s bank holidays.</extracomment>
        <translation>dzień wolny dla banków</translation>
    </message>
    <message>
        <source>optional day off</source>
        <extracomment>A day that employers or local authorities may give off, counted because the user chose the region&apos;s optional days.</extracomment>
        <translation>fakultatywny dzień wolny</translation>
    </message>
    <message>
        <source>observed</source>
        <extracomment>A holiday that stands in for one on another day.</extracomment>
        <translation>przeniesiony</translation>
    </message>
    <message>
        <source>estimated</source>
        <extracomment>A holiday of a year whose official list is not published yet, worked out from the rules.</extracomment>
        <translation>szacowany</translation>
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
        <translation>Dni ustawowo wolne dla %1 są znane tylko w latach %2–%3</translation>
    </message>
    <message>
        <source>The public holidays of %1 after %2 are estimated: the official list for those years is not published yet</source>
        <extracomment>%1 is a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>Dni ustawowo wolne regionu %1 po %2 roku są szacowane: urzędowa lista na te lata nie została jeszcze opublikowana</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFile</name>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>Ten plik jeszcze nie istnieje. Użyj „Zapisz”, aby go utworzyć.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>Nie masz uprawnień do odczytu tego pliku. Nadaj sobie prawo odczytu (lub poproś o to osobę, która zarządza tym komputerem), a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>Plik jest niekompletny: kończy się przed wierszem %1.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 (for %2) must say &quot;true&quot; or &quot;false&quot;.</source>
        <translation>Plik jest uszkodzony: wiersz %1 (dla dnia %2) musi zawierać „true” albo „false”.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 must hold the number of holidays, from 0 to %2.</source>
        <translation>Plik jest uszkodzony: wiersz %1 musi zawierać liczbę dni świątecznych, od 0 do %2.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 does not hold a real date in the form month/day/year.</source>
        <translation>Plik jest uszkodzony: wiersz %1 nie zawiera prawdziwej daty w postaci miesiąc/dzień/rok.</translation>
    </message>
    <message>
        <source>All seven days of the week are marked as weekend days; at least one must be a working day.</source>
        <translation>Wszystkie siedem dni tygodnia oznaczono jako dni weekendu; co najmniej jeden musi być dniem roboczym.</translation>
    </message>
    <message>
        <source>The file was left as it is. You can mend it in a text editor; Save would replace it with the settings the window shows now.</source>
        <translation>Plik pozostawiono bez zmian. Możesz go poprawić w edytorze tekstu; „Zapisz” zastąpiłoby go ustawieniami widocznymi teraz w oknie.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>The file is not plain text: it seems to be saved as UTF-16 or to hold binary data.</source>
        <translation>Plik nie jest zwykłym tekstem: wygląda na zapisany w UTF-16 albo zawiera dane binarne.</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <extracomment>The system&apos;s own words for the cause of a failure, on a line of their own.</extracomment>
        <translation>Szczegóły: %1</translation>
    </message>
    <message>
        <source>A folder stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>W miejscu pliku znajduje się folder. Zmień nazwę folderu lub usuń go, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <extracomment>Goes into &quot;This is not an ordinary file but %1.&quot;</extracomment>
        <translation>nazwany potok (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>coś innego niż plik</translation>
    </message>
    <message>
        <source>This is not an ordinary file but %1. Only ordinary files are read or written; remove it, then try again.</source>
        <translation>To nie jest zwykły plik, lecz %1. Odczytywane i zapisywane są tylko zwykłe pliki; usuń to, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <extracomment>Names a user who has no name on this system, by the user&apos;s number.</extracomment>
        <translation>użytkownik numer %1</translation>
    </message>
    <message>
        <source>This is a symbolic link that belongs to another user (%1). Links are followed only when they are your own or the system&apos;s, so the file it leads to was neither read nor changed. Remove the link if you did not make it, then try again.</source>
        <translation>To jest dowiązanie symboliczne należące do innego użytkownika (%1). Dowiązania są śledzone tylko wtedy, gdy należą do Ciebie lub do systemu, więc plik, do którego prowadzi, nie został ani odczytany, ani zmieniony. Usuń dowiązanie, jeśli nie zostało utworzone przez Ciebie, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>This is a symbolic link to &quot;%1&quot;, and there is no such file. A link is never followed to create a file, so nothing was created. Create that file or remove the link, then try again.</source>
        <translation>To jest dowiązanie symboliczne do „%1”, a taki plik nie istnieje. Dowiązanie nigdy nie jest śledzone w celu utworzenia pliku, więc nic nie utworzono. Utwórz ten plik lub usuń dowiązanie, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>This is a symbolic link that never reaches a file: its links lead round in a circle or through too many others. Correct or remove the link, then try again.</source>
        <translation>To jest dowiązanie symboliczne, które nigdy nie prowadzi do pliku: jego dowiązania tworzą pętlę lub przechodzą przez zbyt wiele innych. Popraw lub usuń dowiązanie, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The file cannot be reached.</source>
        <translation>Plik jest nieosiągalny.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then try again.</source>
        <translation>Plik jest chroniony przed zapisem i nie został zmieniony. Usuń ochronę przed zapisem, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Taki plik nie istnieje.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Nie udało się otworzyć pliku.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>Nie udało się odczytać pliku do końca.</translation>
    </message>
    <message>
        <source>The file was replaced by another one while it was being read or written, so it was left alone. Try again.</source>
        <translation>Plik został zastąpiony innym podczas odczytu lub zapisu, więc pozostawiono go w spokoju. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Nothing was changed: the file still holds what it held before.</source>
        <translation>Nic nie zostało zmienione: plik nadal zawiera to, co zawierał wcześniej.</translation>
    </message>
    <message>
        <source>Putting the old content back failed as well, so the file may now be incomplete; write it again once the problem is solved.</source>
        <translation>Przywrócenie poprzedniej zawartości również się nie udało, więc plik może być teraz niekompletny; zapisz go ponownie po usunięciu problemu.</translation>
    </message>
    <message>
        <source>The new content could not be written.</source>
        <translation>Nie udało się zapisać nowej zawartości.</translation>
    </message>
    <message>
        <source>The disk did not confirm that the new content is stored.</source>
        <translation>Dysk nie potwierdził, że nowa zawartość została zapisana.</translation>
    </message>
    <message>
        <source>No new file could be made in its folder &quot;%1&quot;.</source>
        <translation>Nie udało się utworzyć nowego pliku w jego folderze „%1”.</translation>
    </message>
    <message>
        <source>The new file could not take the place of the old one.</source>
        <translation>Nowy plik nie mógł zająć miejsca starego.</translation>
    </message>
    <message>
        <source>The file is too large to be written over in place, so it was not changed.</source>
        <translation>Plik jest za duży, aby nadpisać go w miejscu, więc nie został zmieniony.</translation>
    </message>
    <message>
        <source>The file could not be cut to its new length.</source>
        <translation>Nie udało się przyciąć pliku do nowej długości.</translation>
    </message>
    <message>
        <source>Cannot save the settings file &quot;%1&quot;.
%2</source>
        <translation>Nie można zapisać pliku ustawień „%1”.
%2</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;.
%2</source>
        <translation>Nie można odczytać pliku ustawień „%1”.
%2</translation>
    </message>
    <message>
        <source>The file was left as it is. Mend it in a text editor, then try again.</source>
        <translation>Plik pozostawiono bez zmian. Popraw go w edytorze tekstu, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Line %1 names the region &quot;%2&quot;, whose public holidays this program does not know.</source>
        <translation>Wiersz %1 podaje region „%2”, którego dni ustawowo wolnych ten program nie zna.</translation>
    </message>
    <message numerus="yes">
        <source>The file is too large to be a settings file: line %1 does not start within its first %Ln bytes.</source>
        <translation>
            <numerusform>Plik jest zbyt duży jak na plik ustawień: wiersz %1 nie zaczyna się w pierwszym bajcie.</numerusform>
            <numerusform>Plik jest zbyt duży jak na plik ustawień: wiersz %1 nie zaczyna się w pierwszych %Ln bajtach.</numerusform>
            <numerusform>Plik jest zbyt duży jak na plik ustawień: wiersz %1 nie zaczyna się w pierwszych %Ln bajtach.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was read, but not all of it.
%2</source>
        <translation>Plik ustawień „%1” został wczytany, ale nie w całości.
%2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 i %2 kolejnych</translation>
    </message>
    <message>
        <source>Not every holiday name could be read. Names left out: %1, on these lines: %2. Each such line must hold a listed date as month/day/year, a tab and a name of at most %3 characters in UTF-8. All the dates were read. You can mend those lines in a text editor and read the file again; Save would write it without the names that were left out.</source>
        <translation>Nie udało się odczytać wszystkich nazw dni świątecznych. Pominięte nazwy: %1, w wierszach: %2. Każdy taki wiersz musi zawierać datę z listy w postaci miesiąc/dzień/rok, tabulator i nazwę o długości najwyżej %3 znaków w UTF-8. Wszystkie daty zostały odczytane. Możesz poprawić te wiersze w edytorze tekstu i ponownie odczytać plik; Zapisz zapisałby go bez pominiętych nazw.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then try again.</source>
        <translation>Nie udało się utworzyć jego folderu „%1”, więc nic nie zapisano. Sprawdź, czy możesz go utworzyć i czy w jego miejscu nie ma pliku, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then try again.</source>
        <translation>Nie możesz zapisywać w folderze programu, a żaden folder na Twoje własne pliki nie jest znany (może brakować zmiennej środowiskowej HOME). Uruchom program z własnego konta, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 is being saved by another program (PID %2).</source>
        <translation>Plik %1 jest właśnie zapisywany przez inny program (PID %2).</translation>
    </message>
    <message>
        <source>%1 is being saved by another program.</source>
        <translation>Plik %1 jest właśnie zapisywany przez inny program.</translation>
    </message>
    <message>
        <source>Nothing was written. Try again once the other program has finished.</source>
        <translation>Niczego nie zapisano. Spróbuj ponownie, gdy inny program zakończy pracę.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; does not exist.</source>
        <translation>Jego folder „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the way to the file is a symbolic link that belongs to another user (%2). Links are followed only when they are your own or the system&apos;s, so it was not followed and nothing was read or changed. Remove the link if you did not make it, then try again.</source>
        <translation>„%1” na drodze do pliku to dowiązanie symboliczne należące do innego użytkownika (%2). Dowiązania są śledzone tylko wtedy, gdy należą do Ciebie lub do systemu, więc nie zostało ono użyte i niczego nie odczytano ani nie zmieniono. Usuń dowiązanie, jeśli nie zostało utworzone przez Ciebie, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The file was replaced by something else during the Save: what now stands in its place is not the file that was written, so the new settings may not be in it. Look at what is there, remove it if you did not put it there, then save again.</source>
        <translation>Podczas zapisywania plik został zastąpiony czymś innym: to, co teraz jest na jego miejscu, nie jest zapisanym plikiem, więc nowych ustawień może w nim nie być. Sprawdź, co tam jest, usuń to, jeśli nie zostało tam umieszczone przez Ciebie, a następnie zapisz ponownie.</translation>
    </message>
    <message>
        <source>Not every working day could be read. Lines left out: %1, on these lines: %2. Each such line must hold one date as month/day/year, each date once and at most %3 of them. The other dates were read. You can mend those lines in a text editor and read the file again; Save would write it without them.</source>
        <translation>Nie wszystkie dni robocze udało się odczytać. Pominięte wiersze: %1, a mianowicie: %2. Każdy taki wiersz musi zawierać jedną datę w postaci miesiąc/dzień/rok, każdą datę tylko raz i najwyżej %3 dat. Pozostałe daty zostały odczytane. Możesz poprawić te wiersze w edytorze tekstu i ponownie wczytać plik; Zapisz zapisałoby go bez nich.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which is gone: there is no such file any more.</source>
        <translation>%1 to dowiązanie symboliczne do %2, którego już nie ma.</translation>
    </message>
    <message>
        <source>Not every line of the subscribed calendars could be read. Lines left out: %1, on these lines: %2. The other lines were read. The next refresh of a subscription fetches its days anew; Save would write the file without those lines.</source>
        <translation>Nie wszystkie wiersze subskrybowanych kalendarzy dało się odczytać. Pominięte wiersze: %1, w wierszach: %2. Pozostałe wiersze zostały odczytane. Następne odświeżenie subskrypcji pobierze jej dni od nowa; Zapisz zapisałby plik bez tych wierszy.</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileActions</name>
    <message>
        <source>The file&apos;s changes were merged in, and all is saved.</source>
        <extracomment>Told to a screen reader after Merge and Save.</extracomment>
        <translation>Zmiany z pliku zostały scalone i wszystko jest zapisane.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Zapisano.</translation>
    </message>
    <message>
        <source>The file was read.</source>
        <extracomment>Told to a screen reader after Read has read the file.</extracomment>
        <translation>Plik został wczytany.</translation>
    </message>
    <message>
        <source>Merge Changes from the Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for taking in the changes another program had saved, when Save merged them.</extracomment>
        <translation>Scal zmiany z pliku ustawień</translation>
    </message>
    <message>
        <source>Read Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for Read.</extracomment>
        <translation>Wczytaj plik ustawień</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileChoice</name>
    <message>
        <source>Open Settings File…</source>
        <translation>Otwórz plik ustawień…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As…</source>
        <translation>Zapisz ustawienia jako…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Recent Settings Files</source>
        <translation>Ostatnie pliki ustawień</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>Zapisz ustawienia jako</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>Otwórz plik ustawień</translation>
    </message>
    <message>
        <source>Settings files (*.dat)</source>
        <extracomment>The file dialog&apos;s filters: keep &quot;(*.dat)&quot; and &quot;(*)&quot; as they are.</extracomment>
        <translation>Pliki ustawień (*.dat)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileNotice</name>
    <message>
        <source>Until it is read, the window counts with Saturday and Sunday off and no holidays.</source>
        <translation>Dopóki nie zostanie wczytany, okno liczy z wolną sobotą i niedzielą, bez dni świątecznych.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Button of the notice about the settings file at the bottom of the window: takes the notice away.</extracomment>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Settings file notice</source>
        <extracomment>What a screen reader calls the notice about the settings file at the bottom of the window.</extracomment>
        <translation>Komunikat o pliku ustawień</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsUndoActions</name>
    <message>
        <source>Undo</source>
        <extracomment>The menu entry while there is nothing to undo; with a change to undo it reads &quot;Undo %1&quot;.</extracomment>
        <translation>Cofnij</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>The menu entry while there is nothing to redo; with a change to redo it reads &quot;Redo %1&quot;.</extracomment>
        <translation>Ponów</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The menu entry that undoes a change, %1 its name: &quot;Undo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The menu entry that does an undone change again, %1 its name: &quot;Redo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Ponów: %1</translation>
    </message>
</context>
<context>
    <name>daytab::StandardButtons</name>
    <message>
        <source>Save</source>
        <extracomment>A box&apos;s button that writes the settings file, as the window&apos;s Save button does: use the same word as that button.</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>A box&apos;s button that lets the unsaved changes go: &quot;Don&apos;t Save&quot;.</extracomment>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A box&apos;s button that closes it and changes nothing.</extracomment>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionActions</name>
    <message>
        <source>Subscribe to Calendar</source>
        <translation>Subskrybuj kalendarz</translation>
    </message>
    <message>
        <source>The address of the published calendar (https://, http:// or webcal://):</source>
        <translation>Adres opublikowanego kalendarza (https://, http:// lub webcal://):</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 nie jest adresem kalendarza: podaj adres zaczynający się od https://, http:// lub webcal://.</translation>
    </message>
    <message>
        <source>The calendar was fetched but could not be shown: %1</source>
        <translation>Kalendarz został pobrany, ale nie dało się go pokazać: %1</translation>
    </message>
    <message numerus="yes">
        <source>Subscribed to %1: %Ln days.</source>
        <extracomment>Told once a subscription is stored: its name and how many days it gives.</extracomment>
        <translation>
            <numerusform>Zasubskrybowano %1: %Ln dzień.</numerusform>
            <numerusform>Zasubskrybowano %1: %Ln dni.</numerusform>
            <numerusform>Zasubskrybowano %1: %Ln dni.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no keyring to keep the calendar&apos;s password in: it is asked for again when the program starts next.</source>
        <translation>Brak pęku kluczy, w którym można zachować hasło kalendarza: zostanie ono pytane ponownie przy następnym uruchomieniu programu.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionFetch</name>
    <message numerus="yes">
        <source>The server took longer than %Ln seconds to send the calendar.</source>
        <translation>
            <numerusform>Serwer wysyłał kalendarz dłużej niż %Ln sekundę.</numerusform>
            <numerusform>Serwer wysyłał kalendarz dłużej niż %Ln sekundy.</numerusform>
            <numerusform>Serwer wysyłał kalendarz dłużej niż %Ln sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>The calendar is larger than %1 MB.</source>
        <translation>Kalendarz jest większy niż %1 MB.</translation>
    </message>
    <message>
        <source>The server sent the request on more than %1 times.</source>
        <translation>Serwer przekierował żądanie więcej niż %1 razy.</translation>
    </message>
    <message>
        <source>The server sent the request on from a secure address (https) to an insecure one (%1), which is not followed.</source>
        <translation>Serwer przekierował żądanie z bezpiecznego adresu (https) na niezabezpieczony (%1); takie przekierowanie nie jest wykonywane.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is no web address.</source>
        <translation>Serwer przekierował żądanie na %1, który nie jest adresem internetowym.</translation>
    </message>
    <message>
        <source>The fetch was stopped.</source>
        <translation>Pobieranie zostało przerwane.</translation>
    </message>
    <message numerus="yes">
        <source>The server sent nothing for %Ln seconds.</source>
        <translation>
            <numerusform>Serwer nie wysłał niczego przez %Ln sekundę.</numerusform>
            <numerusform>Serwer nie wysłał niczego przez %Ln sekundy.</numerusform>
            <numerusform>Serwer nie wysłał niczego przez %Ln sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Serwer odpowiedział: %1 %2.</translation>
    </message>
    <message>
        <source>The calendar could not be fetched: %1</source>
        <translation>Nie udało się pobrać kalendarza: %1</translation>
    </message>
    <message>
        <source>The server answered %1 instead of sending the calendar.</source>
        <translation>Serwer odpowiedział %1 zamiast wysłać kalendarz.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionPasswordDialog</name>
    <message>
        <source>Calendar Password</source>
        <translation>Hasło kalendarza</translation>
    </message>
    <message>
        <source>The server of the calendar %1 asks for a user name and password. The password is kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>Serwer kalendarza %1 wymaga nazwy użytkownika i hasła. Hasło jest zachowywane w pęku kluczy środowiska, nigdy w pliku ustawień.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionText</name>
    <message>
        <source>The calendar %1 could not be refreshed; its last good copy is kept and it will be tried again later.
%2</source>
        <translation>Nie udało się odświeżyć kalendarza %1; jego ostatnia dobra kopia zostaje zachowana, a próba zostanie ponowiona później.
%2</translation>
    </message>
    <message>
        <source>The calendar %1 could not be fetched.
%2</source>
        <translation>Nie udało się pobrać kalendarza %1.
%2</translation>
    </message>
    <message>
        <source>The server asks for a user name and password.</source>
        <translation>Serwer wymaga nazwy użytkownika i hasła.</translation>
    </message>
    <message>
        <source>The calendar %1 is no longer published (the server answered 410 Gone). The subscription ends, and its days no longer count.</source>
        <translation>Kalendarz %1 nie jest już publikowany (serwer odpowiedział 410 Gone). Subskrypcja się kończy, a jej dni przestają się liczyć.</translation>
    </message>
    <message>
        <source>The server answered 304 Not Modified to a first fetch.</source>
        <translation>Serwer odpowiedział 304 Not Modified na pierwsze pobranie.</translation>
    </message>
    <message>
        <source>The calendar %1 has not changed.</source>
        <translation>Kalendarz %1 się nie zmienił.</translation>
    </message>
    <message>
        <source>The new copy gives %1 days where the last good one gave %2: it is taken for a broken calendar.</source>
        <translation>Nowa kopia daje %1 dni tam, gdzie ostatnia dobra dawała %2: zostaje uznana za uszkodzony kalendarz.</translation>
    </message>
    <message numerus="yes">
        <source>The calendar %1 gives %Ln days (%2).</source>
        <translation>
            <numerusform>Kalendarz %1 daje %Ln dzień (%2).</numerusform>
            <numerusform>Kalendarz %1 daje %Ln dni (%2).</numerusform>
            <numerusform>Kalendarz %1 daje %Ln dni (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daytab::WeekText</name>
    <message>
        <source>W</source>
        <extracomment>Over the column of ISO week numbers beside the month&apos;s rows: the locale&apos;s usual abbreviation of &quot;week&quot; (&quot;KW&quot; in German), in at most about 22 pixels.</extracomment>
        <translation>Tydz</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>An ISO week number in words, in tooltips and for screen readers: &quot;Week 13&quot;.</extracomment>
        <translation>Tydzień %1</translation>
    </message>
</context>
<context>
    <name>daytab::Weekdays</name>
    <message>
        <source>Sunday</source>
        <translation>niedziela</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>Nd</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>poniedziałek</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>wtorek</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>środa</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>czwartek</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>piątek</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sobota</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>So</translation>
    </message>
</context>
<context>
    <name>daytab::WindowAnnouncements</name>
    <message>
        <source>Resulting date: %1</source>
        <extracomment>What a screen reader is told when the calculator gives an answer: the date in the answer box (&quot;Resulting date: 1/4/2027&quot;).</extracomment>
        <translation>Data wynikowa: %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <extracomment>Told to a screen reader when the title gets its mark &quot;*&quot;: the window shows settings that are not saved.</extracomment>
        <translation>Niezapisane zmiany</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Brak niezapisanych zmian</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDatesPane</name>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Button of the working days&apos; page of the holiday list: takes the selected dates off the list of working days. &quot;&amp;&quot; goes before the letter that Alt presses it with.</extracomment>
        <translation>Usu&amp;ń</translation>
    </message>
    <message>
        <source>Working days</source>
        <extracomment>The table of the user&apos;s working dates, for a screen reader.</extracomment>
        <translation>Dni robocze</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the working days&apos; table: the date, its weekday, and what the day would be if it were not worked (a weekend day, or the public holiday&apos;s name).</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Dzień tygodnia</translation>
    </message>
    <message>
        <source>Worked instead of</source>
        <translation>Pracujący zamiast</translation>
    </message>
    <message>
        <source>weekend day</source>
        <extracomment>In the working days&apos; table: the date would be a weekend day.</extracomment>
        <translation>dzień weekendu</translation>
    </message>
    <message>
        <source>(listed as a holiday: not worked)</source>
        <extracomment>In the working days&apos; table: the date is on the holiday list, which wins, so it is not worked.</extracomment>
        <translation>(na liście dni świątecznych: niepracujący)</translation>
    </message>
    <message>
        <source>%1 of %2 working days listed</source>
        <extracomment>Above the working days&apos; table: how many working days are listed and how many the list holds, as in &quot;2 of 100 working days listed&quot;.</extracomment>
        <translation>Na liście: %1 z %2 dni roboczych</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDayText</name>
    <message>
        <source>working day (make-up day, %1)</source>
        <extracomment>A weekend date that the region&apos;s government made a working day in exchange for a day off elsewhere, with the region&apos;s code, as in &quot;working day (make-up day, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>dzień roboczy (dzień odpracowania, %1)</translation>
    </message>
    <message>
        <source>working day (%1 worked, public holiday, %2)</source>
        <extracomment>A public holiday of the region that the user works: the holiday&apos;s name and the region&apos;s code, as in &quot;working day (Spring Festival worked, public holiday, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>dzień roboczy (%1 pracujący, dzień ustawowo wolny, %2)</translation>
    </message>
    <message>
        <source>working day (worked weekend day)</source>
        <extracomment>A weekend date that the user made a working day. Lower case: it follows a date.</extracomment>
        <translation>dzień roboczy (pracujący dzień weekendu)</translation>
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
            <numerusform>%Ln dzień roboczy</numerusform>
            <numerusform>%Ln dni robocze</numerusform>
            <numerusform>%Ln dni roboczych</numerusform>
        </translation>
    </message>
    <message>
        <source>after %1 up to %2</source>
        <extracomment>The second line of the count: which days were counted, as the command line&apos;s --count counts them: those after the first date, up to and including the second.</extracomment>
        <translation>po %1 do %2 włącznie</translation>
    </message>
</context>
</TS>
