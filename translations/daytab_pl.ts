<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Nie można zapisać pliku kalendarza „%1”.
%2</translation>
    </message>
    <message>
        <source>Cannot read the calendar file &quot;%1&quot;.
%2</source>
        <translation>Nie można odczytać pliku kalendarza „%1”.
%2</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>niedziela</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sobota</translation>
    </message>
    <message>
        <source>Correct the file in a text editor, or use Save to replace it with the settings the window shows now.</source>
        <translation>Popraw plik w edytorze tekstu albo użyj „Zapisz”, aby zastąpić go ustawieniami widocznymi teraz w oknie.</translation>
    </message>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>Ten plik jeszcze nie istnieje. Użyj „Zapisz”, aby go utworzyć.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>W miejscu pliku znajduje się folder o tej nazwie. Zmień nazwę folderu lub usuń go, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>Nie masz uprawnień do odczytu tego pliku. Nadaj sobie prawo odczytu (lub poproś o to osobę, która zarządza tym komputerem), a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The file could not be opened. Check that its disk is still available, then try again.</source>
        <translation>Nie udało się otworzyć pliku. Sprawdź, czy jego dysk jest nadal dostępny, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The file could not be read to its end. Check that its disk is still available, then try again.</source>
        <translation>Nie udało się odczytać pliku do końca. Sprawdź, czy jego dysk jest nadal dostępny, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>Plik jest niekompletny: kończy się przed wierszem %1.</translation>
    </message>
    <message>
        <source>The file is too large to be a calendar file: line %1 does not start within its first %2 bytes.</source>
        <translation>Plik jest za duży, aby mógł być plikiem kalendarza: wiersz %1 nie zaczyna się w jego pierwszych %2 bajtach.</translation>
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
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then save again.</source>
        <translation>Nie możesz zapisywać w folderze programu, a żaden folder na Twoje własne pliki nie jest znany (może brakować zmiennej środowiskowej HOME). Uruchom program z własnego konta, a następnie zapisz ponownie.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then save again.</source>
        <translation>W miejscu pliku znajduje się folder o tej nazwie. Zmień nazwę folderu lub usuń go, a następnie zapisz ponownie.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then save again.</source>
        <translation>Plik jest chroniony przed zapisem i nie został zmieniony. Usuń ochronę przed zapisem, a następnie zapisz ponownie.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then save again.</source>
        <translation>Nie udało się utworzyć jego folderu „%1”, więc nic nie zapisano. Sprawdź, czy możesz go utworzyć i czy w jego miejscu nie ma pliku, a następnie zapisz ponownie.</translation>
    </message>
    <message>
        <source>The file may now be incomplete; save again once the problem is solved.</source>
        <translation>Plik może być teraz niekompletny; zapisz ponownie po usunięciu problemu.</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>Plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>The file could not be created in the folder &quot;%1&quot;. Check that you may write to that folder and that its disk is available, then save again.</source>
        <translation>Nie udało się utworzyć pliku w folderze „%1”. Sprawdź, czy możesz zapisywać w tym folderze i czy jego dysk jest dostępny, a następnie zapisz ponownie.</translation>
    </message>
    <message>
        <source>Not all of the settings could be written; the disk may be full. %1</source>
        <translation>Nie udało się zapisać wszystkich ustawień; dysk może być pełny. %1</translation>
    </message>
    <message>
        <source>The settings could not be stored on the disk; it may be full. %1</source>
        <translation>Nie udało się zapisać ustawień na dysku; może być pełny. %1</translation>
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
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Previous year</source>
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
        <translation>Miesiąc/Rok</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Widok miesiąca</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Oznacz jako</translation>
    </message>
    <message>
        <source>Working Day</source>
        <translation>Dzień roboczy</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <translation>Dzień wolny</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <translation>Oznaczony jako dzień roboczy</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>Oznaczony jako dzień wolny</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <translation>Kalkulator dni pracy</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data początkowa</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>Liczba dni roboczych</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <translation>dni pracy</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>Data wynikowa</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>Nd</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <translation>Nie można dodać kolejnych dni świątecznych.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
</TS>
