<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, otherwise &quot;LTR&quot;.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>daytab::CalendarFile</name>
    <message>
        <source>Cannot save the calendar file &quot;%1&quot;.
%2</source>
        <translation>לא ניתן לשמור את קובץ לוח השנה &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>Cannot read the calendar file &quot;%1&quot;.
%2</source>
        <translation>לא ניתן לקרוא את קובץ לוח השנה &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>יום ראשון</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>יום שני</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>יום שלישי</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>יום רביעי</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>יום חמישי</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>יום שישי</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>שבת</translation>
    </message>
    <message>
        <source>Correct the file in a text editor, or use Save to replace it with the settings the window shows now.</source>
        <translation>תקנו את הקובץ בעורך טקסט, או השתמשו ב&quot;שמירה&quot; כדי להחליף אותו בהגדרות שמוצגות כעת בחלון.</translation>
    </message>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>הקובץ הזה עדיין לא קיים. השתמשו ב&quot;שמירה&quot; כדי ליצור אותו.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>במקום הקובץ נמצאת תיקייה בשם הזה. שנו את שם התיקייה או הסירו אותה, ואז נסו שוב.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>אין לך הרשאה לקרוא את הקובץ הזה. תנו לעצמכם הרשאת קריאה (או בקשו זאת ממי שמנהל את המחשב), ואז נסו שוב.</translation>
    </message>
    <message>
        <source>The file could not be opened. Check that its disk is still available, then try again.</source>
        <translation>לא ניתן היה לפתוח את הקובץ. ודאו שהדיסק שלו עדיין זמין, ואז נסו שוב.</translation>
    </message>
    <message>
        <source>The file could not be read to its end. Check that its disk is still available, then try again.</source>
        <translation>לא ניתן היה לקרוא את הקובץ עד סופו. ודאו שהדיסק שלו עדיין זמין, ואז נסו שוב.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>הקובץ אינו שלם: הוא מסתיים לפני שורה %1.</translation>
    </message>
    <message>
        <source>The file is too large to be a calendar file: line %1 does not start within its first %2 bytes.</source>
        <translation>הקובץ גדול מכדי להיות קובץ לוח שנה: שורה %1 אינה מתחילה בתוך %2 הבתים הראשונים שלו.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 (for %2) must say &quot;true&quot; or &quot;false&quot;.</source>
        <translation>הקובץ פגום: בשורה %1 (עבור %2) חייב להופיע &quot;true&quot; או &quot;false&quot;.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 must hold the number of holidays, from 0 to %2.</source>
        <translation>הקובץ פגום: שורה %1 חייבת להכיל את מספר החגים, מ־0 עד %2.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 does not hold a real date in the form month/day/year.</source>
        <translation>הקובץ פגום: שורה %1 אינה מכילה תאריך אמיתי בצורה חודש/יום/שנה.</translation>
    </message>
    <message>
        <source>All seven days of the week are marked as weekend days; at least one must be a working day.</source>
        <translation>כל שבעת ימי השבוע מסומנים כימי סוף שבוע; לפחות אחד מהם חייב להיות יום עבודה.</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then save again.</source>
        <translation>אין לך הרשאה לכתוב לתיקיית התוכנית, ולא ידועה תיקייה לקבצים שלך (ייתכן שמשתנה הסביבה HOME חסר). הפעילו את התוכנית מהחשבון שלכם, ואז שמרו שוב.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then save again.</source>
        <translation>במקום הקובץ נמצאת תיקייה בשם הזה. שנו את שם התיקייה או הסירו אותה, ואז שמרו שוב.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then save again.</source>
        <translation>הקובץ מוגן מפני כתיבה ולא שונה. הסירו את ההגנה מפני כתיבה, ואז שמרו שוב.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then save again.</source>
        <translation>לא ניתן היה ליצור את התיקייה שלו &quot;%1&quot;, ולכן דבר לא נשמר. ודאו שמותר לכם ליצור אותה ושאין קובץ במקומה, ואז שמרו שוב.</translation>
    </message>
    <message>
        <source>The file may now be incomplete; save again once the problem is solved.</source>
        <translation>ייתכן שהקובץ אינו שלם כעת; שמרו שוב לאחר שהבעיה תיפתר.</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>הקובץ לא שונה.</translation>
    </message>
    <message>
        <source>The file could not be created in the folder &quot;%1&quot;. Check that you may write to that folder and that its disk is available, then save again.</source>
        <translation>לא ניתן היה ליצור את הקובץ בתיקייה &quot;%1&quot;. ודאו שמותר לכם לכתוב לתיקייה הזו ושהדיסק שלה זמין, ואז שמרו שוב.</translation>
    </message>
    <message>
        <source>Not all of the settings could be written; the disk may be full. %1</source>
        <translation>לא ניתן היה לכתוב את כל ההגדרות; ייתכן שהדיסק מלא. %1</translation>
    </message>
    <message>
        <source>The settings could not be stored on the disk; it may be full. %1</source>
        <translation>לא ניתן היה לאחסן את ההגדרות בדיסק; ייתכן שהוא מלא. %1</translation>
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
        <translation>סיום</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>טעינה</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>השנה הקודמת</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>החודש הקודם</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>החודש הבא</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>השנה הבאה</translation>
    </message>
    <message>
        <source>Month/Year</source>
        <translation>חודש/שנה</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>תצוגת חודש</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>סימון כ־</translation>
    </message>
    <message>
        <source>Working Day</source>
        <translation>יום עבודה</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <translation>יום מנוחה</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <translation>מוצג כיום עבודה</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>מוצג כיום מנוחה</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <translation>מחשבון ימי עבודה</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>תאריך התחלה</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>ועוד</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>מספר ימי העבודה</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <translation>ימי עבודה</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>תאריך התוצאה</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>א׳</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>ב׳</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ג׳</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ד׳</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>ה׳</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ו׳</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>ש׳</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <translation>לא ניתן להוסיף חגים נוספים.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
</context>
</TS>
