<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, otherwise &quot;LTR&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daytab::CalendarFile</name>
    <message>
        <source>Cannot save the calendar file &quot;%1&quot;.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the calendar file &quot;%1&quot;.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct the file in a text editor, or use Save to replace it with the settings the window shows now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened. Check that its disk is still available, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read to its end. Check that its disk is still available, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to be a calendar file: line %1 does not start within its first %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: line %1 (for %2) must say &quot;true&quot; or &quot;false&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: line %1 must hold the number of holidays, from 0 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: line %1 does not hold a real date in the form month/day/year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All seven days of the week are marked as weekend days; at least one must be a working day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file may now be incomplete; save again once the problem is solved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be created in the folder &quot;%1&quot;. Check that you may write to that folder and that its disk is available, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all of the settings could be written; the disk may be full. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be stored on the disk; it may be full. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daytab::DateText</name>
    <message>
        <source>MMM yyyy</source>
        <extracomment>The month title above the month view, as a date format: MMM is the abbreviated name of the month, MMMM its full name, M its number and yyyy the year; text in single quotes is shown as it stands. The title must fit in about 170 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>daytab::F_Calendar</name>
    <message>
        <source>DAYTAB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month/Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WorkDays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
