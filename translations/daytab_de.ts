<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Die Kalenderdatei „%1“ kann nicht gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>Cannot read the calendar file &quot;%1&quot;.
%2</source>
        <translation>Die Kalenderdatei „%1“ kann nicht gelesen werden.
%2</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Correct the file in a text editor, or use Save to replace it with the settings the window shows now.</source>
        <translation>Berichtigen Sie die Datei in einem Texteditor, oder ersetzen Sie sie mit „Speichern“ durch die Einstellungen, die das Fenster jetzt zeigt.</translation>
    </message>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>Diese Datei gibt es noch nicht. Legen Sie sie mit „Speichern“ an.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>An der Stelle der Datei steht ein Ordner dieses Namens. Benennen Sie den Ordner um oder entfernen Sie ihn, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>Sie dürfen diese Datei nicht lesen. Geben Sie sich Leserechte für die Datei (oder bitten Sie die Person, die diesen Computer betreut, darum), und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The file could not be opened. Check that its disk is still available, then try again.</source>
        <translation>Die Datei konnte nicht geöffnet werden. Prüfen Sie, ob ihr Datenträger noch verfügbar ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The file could not be read to its end. Check that its disk is still available, then try again.</source>
        <translation>Die Datei konnte nicht bis zum Ende gelesen werden. Prüfen Sie, ob ihr Datenträger noch verfügbar ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>Die Datei ist unvollständig: Sie endet vor Zeile %1.</translation>
    </message>
    <message>
        <source>The file is too large to be a calendar file: line %1 does not start within its first %2 bytes.</source>
        <translation>Die Datei ist zu groß für eine Kalenderdatei: Zeile %1 beginnt nicht innerhalb ihrer ersten %2 Bytes.</translation>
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
        <translation>Alle sieben Wochentage sind als Wochenendtage markiert; mindestens einer muss ein Werktag sein.</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then save again.</source>
        <translation>Sie dürfen nicht in den Ordner des Programms schreiben, und kein Ordner für Ihre eigenen Dateien ist bekannt (vielleicht fehlt die Umgebungsvariable HOME). Starten Sie das Programm unter Ihrem eigenen Benutzerkonto, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then save again.</source>
        <translation>An der Stelle der Datei steht ein Ordner dieses Namens. Benennen Sie den Ordner um oder entfernen Sie ihn, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then save again.</source>
        <translation>Die Datei ist schreibgeschützt und wurde nicht geändert. Heben Sie den Schreibschutz auf, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then save again.</source>
        <translation>Der Ordner „%1“ der Datei konnte nicht angelegt werden; es wurde nichts gespeichert. Prüfen Sie, ob Sie ihn anlegen dürfen und ob keine Datei an seiner Stelle steht, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>The file may now be incomplete; save again once the problem is solved.</source>
        <translation>Die Datei ist jetzt möglicherweise unvollständig; speichern Sie erneut, sobald das Problem behoben ist.</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>Die Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The file could not be created in the folder &quot;%1&quot;. Check that you may write to that folder and that its disk is available, then save again.</source>
        <translation>Die Datei konnte im Ordner „%1“ nicht angelegt werden. Prüfen Sie, ob Sie in diesen Ordner schreiben dürfen und ob sein Datenträger verfügbar ist, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>Not all of the settings could be written; the disk may be full. %1</source>
        <translation>Nicht alle Einstellungen konnten geschrieben werden; vielleicht ist der Datenträger voll. %1</translation>
    </message>
    <message>
        <source>The settings could not be stored on the disk; it may be full. %1</source>
        <translation>Die Einstellungen konnten nicht auf dem Datenträger gespeichert werden; vielleicht ist er voll. %1</translation>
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
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Previous year</source>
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
        <translation>Monat/Jahr</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Monatsansicht</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Markieren als</translation>
    </message>
    <message>
        <source>Working Day</source>
        <translation>Werktag</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <translation>Freier Tag</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <translation>Als Werktag angezeigt</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>Als freier Tag angezeigt</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <translation>Werktagsrechner</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>Anzahl der Werktage</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <translation>Werktage</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>Ergebnisdatum</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <translation>Es können keine weiteren Feiertage hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
</TS>
