<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>CountWorkingDaysDialog</name>
    <message>
        <source>Count Working Days</source>
        <extracomment>Title of the dialog that counts the working days between two dates.</extracomment>
        <translation>ספירת ימי עבודה</translation>
    </message>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days in the dialog.</extracomment>
        <translation>ימי עבודה שנספרו</translation>
    </message>
    <message>
        <source>C&amp;ount</source>
        <extracomment>Button of the dialog: counts the working days between the two dates.</extracomment>
        <translation>&amp;ספירה</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <extracomment>The first of the two dates to count between; &amp; marks the key (Alt+F).</extracomment>
        <translation>&amp;מ־:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <extracomment>The second of the two dates to count between; &amp; marks the key (Alt+T).</extracomment>
        <translation>&amp;עד:</translation>
    </message>
</context>
<context>
    <name>MonthViewAccessible</name>
    <message>
        <source>No date</source>
        <extracomment>What a screen reader says for an empty cell of the month view.</extracomment>
        <translation>אין תאריך</translation>
    </message>
    <message>
        <source>non-working day</source>
        <extracomment>What a screen reader says after a weekday&apos;s name or a date: whether it is a working day. Lower case, as it follows the name.</extracomment>
        <translation>יום מנוחה</translation>
    </message>
    <message>
        <source>working day</source>
        <translation>יום עבודה</translation>
    </message>
    <message>
        <source>working day, other month</source>
        <translation>יום עבודה, חודש אחר</translation>
    </message>
    <message>
        <source>non-working day, other month</source>
        <translation>יום מנוחה, חודש אחר</translation>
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
        <translation>%1, היום</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, otherwise &quot;LTR&quot;.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>daytab::CalculatorMarks</name>
    <message>
        <source>Not a date. Type a date such as %1.</source>
        <translation>זה אינו תאריך. הקלידו תאריך כגון %1.</translation>
    </message>
    <message>
        <source>The number of working days must lie from %1 to %2.</source>
        <translation>מספר ימי העבודה חייב להיות בין %1 ל־%2.</translation>
    </message>
</context>
<context>
    <name>daytab::CommandLine</name>
    <message>
        <source>Print the date N working days after each DATE, or after each date read from standard input, one a line, when no DATE is given.</source>
        <translation>הדפסת התאריך שחל N ימי עבודה אחרי כל DATE, או, כשלא ניתן DATE, אחרי כל תאריך שנקרא מהקלט התקני, תאריך אחד בכל שורה.</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The name of --add&apos;s and --subtract&apos;s value in --help: a count of working days.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Print the number of working days after FROM up to and including TO (negative when TO lies before FROM).</source>
        <translation>הדפסת מספר ימי העבודה אחרי FROM ועד TO כולל (שלילי כש־TO חל לפני FROM).</translation>
    </message>
    <message>
        <source>Read the weekend days and holidays from FILE instead of the file the window&apos;s Read reads.</source>
        <translation>קריאת ימי סוף השבוע והחגים מ־FILE במקום מהקובץ ש&quot;טעינה&quot; שבחלון קוראת.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of an option&apos;s value in --help: a file&apos;s name.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Print dates in the locale&apos;s short form instead of YYYY-MM-DD.</source>
        <translation>הדפסת תאריכים בצורה הקצרה של האזור במקום YYYY-MM-DD.</translation>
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
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is not a date; give it as YYYY-MM-DD or in your locale&apos;s short form, such as %2.</source>
        <translation>%1 אינו תאריך; כתבו אותו כ־YYYY-MM-DD או בצורה הקצרה של האזור שלכם, כמו %2.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>נסו &quot;%1 --help&quot; למידע נוסף.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file.</source>
        <translation>--settings דורש שם של קובץ.</translation>
    </message>
    <message numerus="yes">
        <source>--count needs two dates, FROM and TO, not %Ln.</source>
        <translation>
            <numerusform>--count דורש שני תאריכים, FROM ו־TO, ולא תאריך אחד.</numerusform>
            <numerusform>--count דורש שני תאריכים, FROM ו־TO, ולא %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>The count %1 is not a number from -32768 to 32767.</source>
        <translation>הערך %1 אינו מספר בין ‎-32768 ל־32767.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and no holidays.</source>
        <translation>אין קובץ הגדרות %1; הספירה היא עם שבת וראשון חופשיים וללא חגים.</translation>
    </message>
    <message>
        <source>Cannot write the answers to standard output.</source>
        <translation>לא ניתן לכתוב את התשובות לפלט התקני.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>A line of standard input, by its number, and what is wrong with it.</extracomment>
        <translation>שורה %1: %2</translation>
    </message>
    <message>
        <source>Add the holidays of the iCalendar file FILE to the settings file, as the window&apos;s Save writes it.</source>
        <translation>הוספת החגים שבקובץ ה־iCalendar FILE לקובץ ההגדרות, כפי ש&quot;שמירה&quot; שבחלון כותבת אותו.</translation>
    </message>
    <message>
        <source>A-B</source>
        <extracomment>The name of --years&apos; value in --help: two years, the first and the last.</extracomment>
        <translation>A-B</translation>
    </message>
    <message>
        <source>Write the holidays of the settings file to the iCalendar file FILE.</source>
        <translation>כתיבת החגים שבקובץ ההגדרות לקובץ ה־iCalendar FILE.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off and no holidays.</source>
        <translation>אין קובץ הגדרות %1; מתחילים עם שבת וראשון חופשיים וללא חגים.</translation>
    </message>
    <message>
        <source>Print the date N working days before each DATE, or before each date read from standard input, one a line, when no DATE is given.</source>
        <translation>הדפסת התאריך שחל N ימי עבודה לפני כל DATE, או, כשלא ניתן DATE, לפני כל תאריך שנקרא מהקלט התקני, תאריך אחד בכל שורה.</translation>
    </message>
    <message>
        <source>The start dates for --add and --subtract, or FROM and TO for --count.</source>
        <translation>תאריכי ההתחלה עבור --add ו־--subtract, או FROM ו־TO עבור --count.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 ניתן יותר מפעם אחת.</translation>
    </message>
    <message>
        <source>%1 needs the name of one file.</source>
        <translation>האפשרות %1 דורשת שם של קובץ אחד.</translation>
    </message>
    <message>
        <source>%1 takes no dates: %2.</source>
        <translation>האפשרות %1 אינה מקבלת תאריכים: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together. Only one of %3 can be given.</source>
        <translation>אי אפשר להשתמש ב־%1 וב־%2 יחד. אפשר לתת רק אחת מהאפשרויות %3.</translation>
    </message>
    <message>
        <source>%1 belongs to no option. Give --add N or --count FROM TO before the dates, or --import FILE or --export FILE.</source>
        <translation>%1 אינו שייך לאף אפשרות. תנו --add N או --count FROM TO לפני התאריכים, או --import FILE או --export FILE.</translation>
    </message>
    <message>
        <source>%1 is no option. A date that starts with &quot;-&quot; must follow &quot;--&quot;, as in: %2 --add 5 -- %3</source>
        <translation>%1 אינו אפשרות. תאריך שמתחיל ב־&quot;-&quot; חייב לבוא אחרי &quot;--&quot;, כך: %2 --add 5 -- %3</translation>
    </message>
    <message>
        <source>line %1 is too long: a line may hold at most %2 bytes.</source>
        <translation>שורה %1 ארוכה מדי: שורה יכולה להכיל לכל היותר %2 בתים.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --add counts forward, from the first working day on or after each date. To count back, use --subtract.</source>
        <translation>המספר %1 נחשב כ־0: --add סופרת קדימה, מיום העבודה הראשון בתאריך או אחריו. כדי לספור אחורה, השתמשו ב־--subtract.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --subtract counts back, from the last working day on or before each date. To count forward, use --add.</source>
        <translation>המספר %1 נחשב כ־0: --subtract סופרת אחורה, מיום העבודה האחרון בתאריך או לפניו. כדי לספור קדימה, השתמשו ב־--add.</translation>
    </message>
    <message>
        <source>The date that lies N working days after each DATE, one a line.  A DATE on a weekend day or a holiday counts from the first working day after it; a count of 0 or less answers with that working day.  N is read as the window&apos;s count box reads it (the number at its start, a fraction cut off) and must lie from -32768 to 32767.</source>
        <translation>התאריך שחל N ימי עבודה אחרי כל DATE, תאריך אחד בכל שורה.  DATE שחל בסוף שבוע או בחג נספר מיום העבודה הראשון שאחריו; ספירה של 0 או פחות נותנת את יום העבודה הזה.  N נקרא כפי שתיבת הספירה שבחלון קוראת אותו (המספר שבתחילתה, בלי השבר) והוא חייב להיות בין -32768 ל־32767.</translation>
    </message>
    <message>
        <source>The date that lies N working days before each DATE, the mirror of --add: a DATE on a weekend day or a holiday counts from the last working day before it.</source>
        <translation>התאריך N ימי עבודה לפני כל DATE, ההפך של --add: DATE שחל בסוף שבוע או בחג נספר מיום העבודה האחרון שלפניו.</translation>
    </message>
    <message>
        <source>Writes the holidays as an iCalendar file, one whole-day event each.</source>
        <translation>כותב את החגים כקובץ iCalendar, אירוע של יום שלם לכל חג.</translation>
    </message>
    <message>
        <source>The number of working days after FROM up to and including TO; FROM itself is never counted.  Spreadsheet NETWORKDAYS counts FROM as well, and numpy&apos;s busday_count counts FROM but not TO, so their numbers can differ from this one by one.</source>
        <translation>מספר ימי העבודה אחרי FROM ועד TO כולל; FROM עצמו לעולם אינו נספר.  NETWORKDAYS בגיליונות אלקטרוניים סופרת גם את FROM, ו־busday_count של numpy סופרת את FROM אך לא את TO, ולכן המספרים שלהן עשויים להיות שונים מזה באחד.</translation>
    </message>
    <message>
        <source>Answers the working-day calculator in the terminal, with the weekend days and holidays of the settings file.</source>
        <translation>עונה בטרמינל על השאלה של מחשבון ימי העבודה, עם ימי סוף השבוע והחגים שבקובץ ההגדרות.</translation>
    </message>
    <message>
        <source>Dates are read as YYYY-MM-DD or in any form the window&apos;s start box reads in your locale.</source>
        <translation>תאריכים נקראים כ־YYYY-MM-DD או בכל צורה שתיבת תאריך ההתחלה בחלון קוראת באזור שלכם.</translation>
    </message>
    <message>
        <source>A date that starts with &quot;-&quot; goes after &quot;--&quot;.</source>
        <translation>תאריך שמתחיל ב־&quot;-&quot; בא אחרי &quot;--&quot;.</translation>
    </message>
    <message>
        <source>Without DATE, --add and --subtract read the dates from standard input and write one line for each line read: the answer, or an empty line when there is none, with the reason and the line&apos;s number on standard error.</source>
        <translation>בלי DATE, --add ו־--subtract קוראות את התאריכים מהקלט התקני וכותבות שורה אחת לכל שורה שנקראה: התשובה, או שורה ריקה כשאין תשובה, עם הסיבה ומספר השורה בפלט השגיאות התקני.</translation>
    </message>
    <message>
        <source>Without --settings the program reads the file the window&apos;s Read reads; when there is none it counts with Saturday and Sunday off and no holidays, and says so on standard error.</source>
        <translation>בלי --settings התוכנית קוראת את הקובץ ש&quot;טעינה&quot; שבחלון קוראת; כשאין כזה, היא סופרת עם שבת וראשון חופשיים וללא חגים, ומודיעה על כך בפלט השגיאות התקני.</translation>
    </message>
    <message>
        <source>Without options the program opens its window; given only the name of an .ics file, it opens the window and imports the file&apos;s holidays there.</source>
        <translation>בלי אפשרויות התוכנית פותחת את החלון שלה; עם שם של קובץ .ics בלבד, היא פותחת את החלון ומייבאת בו את החגים שבקובץ.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every question was answered, 1 when the settings file cannot be read or a line of standard input got no answer, 2 for a wrong use of the options.</source>
        <translation>מצב יציאה: 0 כשכל שאלה נענתה, 1 כשלא ניתן לקרוא את קובץ ההגדרות או ששורה בקלט התקני לא קיבלה תשובה, 2 לשימוש שגוי באפשרויות.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie before %2.</source>
        <translation>אין תשובה עבור %1: היא הייתה נופלת לפני %2.</translation>
    </message>
    <message>
        <source>Adds the holidays of an iCalendar file to the settings file, all of them or none, and says how many were added, already listed or skipped.  Only the days in the years A to B count, or in this year and the next, of single events and repeating ones alike; the days outside are counted apart.  --years all takes every year the file&apos;s dates reach, a repeating event without an end up to 2050.  Properties that carry no dates and cannot be read (such as an empty DESCRIPTION) are left out and counted; a damaged date refuses the file and names its line.</source>
        <translation>מוסיף את החגים שבקובץ iCalendar לקובץ ההגדרות, את כולם או אף אחד, ומודיע כמה נוספו, כמה כבר היו ברשימה וכמה דולגו.  נספרים רק הימים של השנים A עד B, או של השנה הזו והשנה הבאה, באירועים חד־פעמיים ובחוזרים כאחד; הימים שמחוץ להן נספרים בנפרד.  ‏--years all לוקח כל שנה שתאריכי הקובץ מגיעים אליה, ואירוע חוזר ללא סוף עד 2050.  מאפיינים ללא תאריכים שאי אפשר לקרוא (כמו DESCRIPTION ריק) מושמטים ונספרים; תאריך פגום גורם לדחיית הקובץ ומציין את שורתו.</translation>
    </message>
    <message>
        <source>The years %1 are in the wrong order: give the first year first, as in %2-%3.</source>
        <translation>השנים %1 בסדר הפוך: תנו קודם את השנה הראשונה, כך: %2-%3.</translation>
    </message>
    <message>
        <source>It has no entry %1: it is not this program&apos;s window library.</source>
        <translation>אין בה נקודת כניסה %1: היא אינה ספריית החלון של התוכנית הזו.</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 could not be loaded.
%2</source>
        <translation>לא ניתן לפתוח את החלון: לא ניתן היה לטעון את הספרייה שלו %1.
%2</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 is missing. It was looked for as %2. Install the program again, or copy the library beside the program.</source>
        <translation>לא ניתן לפתוח את החלון: הספרייה שלו %1 חסרה. היא חופשה בתור %2. התקינו את התוכנית מחדש, או העתיקו את הספרייה לצד התוכנית.</translation>
    </message>
    <message>
        <source>%1 lies outside the calendar, which runs from %2 to %3.</source>
        <translation>%1 מחוץ ללוח השנה, שמשתרע מ־%2 עד %3.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie after %2.</source>
        <translation>אין תשובה עבור %1: היא הייתה נופלת אחרי %2.</translation>
    </message>
    <message>
        <source>Count the public holidays of the region CODE (such as DE-BY) instead of the settings file&apos;s region; none counts none.</source>
        <translation>ספירת החגים הרשמיים של האזור CODE (למשל DE-BY) במקום האזור שבקובץ ההגדרות; none אינו סופר אף חג.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Write the region CODE into the settings file, as the window&apos;s Save writes it; none removes it.</source>
        <translation>כתיבת האזור CODE לקובץ ההגדרות, כפי ש&quot;שמירה&quot; שבחלון כותבת אותו; none מסיר אותו.</translation>
    </message>
    <message>
        <source>List the regions whose public holidays are built in: the code, the name and the years with data.</source>
        <translation>הצגת האזורים שחגיהם הרשמיים מובנים בתוכנה: הקוד, השם והשנים שיש עליהן נתונים.</translation>
    </message>
    <message>
        <source>--region does not go with %1.</source>
        <translation>‏--region אינו משתלב עם %1.</translation>
    </message>
    <message>
        <source>There are no public holidays for the region %1; give a code that --regions lists, such as DE-BY, or none.</source>
        <translation>אין חגים רשמיים לאזור %1; תנו קוד מהרשימה של --regions, כגון DE-BY, או none.</translation>
    </message>
    <message>
        <source>%1 is not a date: %2 is a %3, not a %4.</source>
        <translation>%1 אינו תאריך: %2 הוא %3, לא %4.</translation>
    </message>
    <message>
        <source>Remove the holidays before DATE from the settings file, as the window&apos;s Save writes it, and say how many were removed.</source>
        <translation>הסרת החגים שלפני DATE מקובץ ההגדרות, כפי ש&quot;שמירה&quot; שבחלון כותבת אותו, והצגת מספר החגים שהוסרו.</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Removes every holiday before DATE, saves the settings file and says how many were removed.</source>
        <translation>מסיר את כל החגים שלפני DATE, שומר את קובץ ההגדרות ואומר כמה הוסרו.</translation>
    </message>
    <message>
        <source>--import names each date it adds after the SUMMARY of its events (a date already listed keeps its own name) and then lists the dates added as --list does; --export writes each holiday&apos;s name as its event&apos;s SUMMARY.</source>
        <translation>--import נותן לכל תאריך שהוא מוסיף את השם שב־SUMMARY של האירועים שלו (תאריך שכבר ברשימה שומר על שמו) ואחר כך מפרט את התאריכים שנוספו כמו ‎--list; ‏--export כותב את שם כל חג כ־SUMMARY של האירוע שלו.</translation>
    </message>
    <message>
        <source>Nothing to do: give --add N or --count FROM TO, --import FILE or --export FILE, --list or --remove-before DATE.</source>
        <translation>אין מה לעשות: יש לתת ‎--add N או ‎--count FROM TO, ‏‎--import FILE או ‎--export FILE, ‏‎--list או ‎--remove-before DATE.</translation>
    </message>
    <message>
        <source>Holidays removed: %1, still listed: %2</source>
        <translation>חגים שהוסרו: %1, עדיין ברשימה: %2</translation>
    </message>
    <message>
        <source>Print the holidays of the settings file, one a line: the date as YYYY-MM-DD, a tab, the weekday in English, a tab and the name; then the working days, each with a fourth field &quot;working&quot;.</source>
        <translation>הדפסת החגים שבקובץ ההגדרות, אחד בכל שורה: התאריך בתבנית YYYY-MM-DD, טאב, היום בשבוע באנגלית, טאב והשם; אחריהם ימי העבודה, כל אחד עם שדה רביעי „working”.</translation>
    </message>
    <message>
        <source>Make DATE a working day in the settings file, as the window&apos;s Working Day does: a weekend date or a public holiday becomes a working date.</source>
        <translation>הפיכת DATE ליום עבודה בקובץ ההגדרות, כמו „יום עבודה” בחלון: יום בסוף השבוע או חג רשמי הופך ליום עבודה.</translation>
    </message>
    <message>
        <source>Make DATE a non-working day in the settings file, as the window&apos;s Non-Working Day does: a working date is taken off its list.</source>
        <translation>הפיכת DATE ליום מנוחה בקובץ ההגדרות, כמו „יום מנוחה” בחלון: יום עבודה מוסר מהרשימה שלו.</translation>
    </message>
    <message>
        <source>Prints the holidays, one a line: YYYY-MM-DD, a tab, the weekday in English, a tab and the holiday&apos;s name (empty when it has none).  Prints nothing when there are none.  The working days (weekend dates and public holidays that are worked) follow on lines of their own with a fourth field, &quot;working&quot;: 2026-02-14, Saturday, the name (&quot;Make-up day (CN)&quot; for a region&apos;s, empty for your own) and &quot;working&quot;, separated by tabs.</source>
        <translation>מדפיס את החגים, אחד בכל שורה: YYYY-MM-DD, טאב, היום בשבוע באנגלית, טאב ושם החג (ריק אם אין לו שם).  לא מדפיס דבר כשאין חגים.  ימי העבודה (ימי סוף שבוע וחגים רשמיים שעובדים בהם) באים אחריהם בשורות משלהם עם שדה רביעי, „working”: ‏2026-02-14, Saturday, השם („Make-up day (CN)” לימי האזור, ריק לימים שלך) ו־„working”, מופרדים בטאבים.</translation>
    </message>
    <message>
        <source>--work makes DATE a working day, as the window&apos;s Working Day does: a weekend date or a public holiday of the region becomes a working date, which --add, --subtract and --count then count; a holiday on DATE is taken off the list.  --no-work undoes it, as Non-Working Day does: a working date is taken off its list, and any other working day becomes a holiday.  Both save the settings file and say what DATE now is.</source>
        <translation>‎--work הופך את DATE ליום עבודה, כמו „יום עבודה” בחלון: יום בסוף השבוע או חג רשמי של האזור הופך ליום עבודה, ש־‎--add,‏ ‎--subtract ו־‎--count סופרים מאז; חג ב־DATE מוסר מהרשימה.  ‎--no-work מבטל זאת, כמו „יום מנוחה”: יום עבודה מוסר מהרשימה שלו, וכל יום עבודה אחר הופך לחג.  שניהם שומרים את קובץ ההגדרות ואומרים מה DATE עכשיו.</translation>
    </message>
    <message>
        <source>Cannot add more working days: the list holds %1 already. Remove some with --no-work first.</source>
        <translation>לא ניתן להוסיף ימי עבודה נוספים: ברשימה כבר יש %1. יש להסיר תחילה כמה מהם בעזרת ‎--no-work.</translation>
    </message>
    <message>
        <source>Cannot add more holidays: the list holds %1 already. Remove some with --remove-before first.</source>
        <translation>לא ניתן להוסיף חגים נוספים: ברשימה כבר יש %1. יש להסיר תחילה כמה מהם בעזרת ‎--remove-before.</translation>
    </message>
    <message>
        <source>%1 is a working day.</source>
        <translation>%1 הוא יום עבודה.</translation>
    </message>
    <message>
        <source>%1 is a non-working day.</source>
        <translation>%1 הוא יום מנוחה.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s bank holidays too.</source>
        <translation>עם ‏--region או ‏--set-region: לספור גם את ימי החופשה של הבנקים באזור.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s optional days off too.</source>
        <translation>עם ‏--region או ‏--set-region: לספור גם את ימי הבחירה באזור.</translation>
    </message>
    <message>
        <source>With a region, --add, --subtract and --count count its public holidays too, and warn when an answer lies outside the years with data or in years whose holidays are only estimated.  --list and --export give its public holidays after the list, in the years A to B or in this year and the next, each name followed by the code in brackets.  --bank-holidays and --optional-days count its bank holidays and optional days off too.</source>
        <translation>עם אזור, ‏--add, ‏--subtract ו-‏--count סופרים גם את חגיו הרשמיים ומזהירים כשתשובה נופלת מחוץ לשנים שיש עליהן נתונים או בשנים שחגיהן רק משוערים.  ‏--list ו-‏--export מציגים את חגיו הרשמיים אחרי הרשימה, בשנים A עד B או בשנה זו ובבאה, וכל שם מלווה בקוד בסוגריים.  ‏--bank-holidays ו-‏--optional-days סופרים גם את ימי החופשה של הבנקים ואת ימי הבחירה שלו.</translation>
    </message>
    <message>
        <source>Lists the regions whose public holidays are built in, from date-holidays and chinese-days: the ISO code, the name and the years with data, one a line, and for a region whose later years are estimated, the last year with official data.</source>
        <translation>מציג את האזורים שחגיהם הרשמיים מובנים בתוכנה, מתוך date-holidays ו-chinese-days: קוד ה-ISO, השם והשנים שיש עליהן נתונים, אזור בכל שורה, ולאזור שהשנים המאוחרות שלו משוערות, את השנה האחרונה שיש עליה נתונים רשמיים.</translation>
    </message>
    <message>
        <source>Writes the region into the settings file: its public holidays then count as non-working days, as a region chosen in the window does; with --bank-holidays or --optional-days, those days too.  --set-region none removes it.  --region CODE uses a region for one run, in place of the file&apos;s.</source>
        <translation>כותב את האזור לקובץ ההגדרות: חגיו הרשמיים נספרים אז כימים שאינם ימי עבודה, כמו באזור שנבחר בחלון; עם ‏--bank-holidays או ‏--optional-days גם הימים האלה.  ‏--set-region none מסיר אותו.  ‏--region CODE משתמש באזור להרצה אחת, במקום האזור שבקובץ.</translation>
    </message>
    <message>
        <source>%1 goes with --region or --set-region.</source>
        <translation>%1 בא רק עם ‏--region או ‏--set-region.</translation>
    </message>
    <message>
        <source>%1 needs a region, not none.</source>
        <translation>%1 דורש אזור, לא none.</translation>
    </message>
    <message>
        <source>With --import: take the dates of the years A to B instead of this year and the next; a single year A takes that year alone; &quot;all&quot; takes every year the file&apos;s dates reach.</source>
        <translation>עם --import: לקחת את התאריכים של השנים A עד B במקום השנה הזו והשנה הבאה; שנה אחת A לוקחת רק את השנה הזו; ‏&quot;all&quot; לוקח כל שנה שתאריכי הקובץ מגיעים אליה.</translation>
    </message>
    <message>
        <source>There is no calendar file &quot;%1&quot;.</source>
        <translation>אין קובץ לוח שנה &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The calendar file &quot;%1&quot; cannot be read.</source>
        <translation>אי אפשר לקרוא את קובץ לוח השנה &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The years %1 are neither one year nor two years from 1 to 9999, such as 2027 or 2027-2028.</source>
        <translation>השנים %1 אינן שנה אחת וגם לא שתי שנים מ־1 עד 9999, כמו 2027 או 2027-2028.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>אין קובץ הגדרות %1; הספירה היא עם שבת וראשון חופשיים והחגים הרשמיים של %2.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off, an empty holiday list and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>אין קובץ הגדרות %1; מתחילים עם שבת וראשון חופשיים, רשימת חגים ריקה והחגים הרשמיים של %2.</translation>
    </message>
    <message>
        <source>Subscribe to the calendar published at URL (https://, http:// or webcal://): fetch it, keep its days in the settings file and count them besides the holiday list.</source>
        <translation>הרשמה ללוח השנה שמפורסם בכתובת URL (‏https://‏, http://‏ או webcal://‏): הבאתו, שמירת ימיו בקובץ ההגדרות וספירתם לצד רשימת החגים.</translation>
    </message>
    <message>
        <source>URL</source>
        <extracomment>The name of an option&apos;s value in --help: a web address.</extracomment>
        <translation>URL</translation>
    </message>
    <message>
        <source>List the subscribed calendars: the address, the name, the days kept, the last good fetch and the next one due.</source>
        <translation>הצגת לוחות השנה שנרשמת אליהם: הכתובת, השם, הימים השמורים, ההבאה המוצלחת האחרונה והבאה הבאה.</translation>
    </message>
    <message>
        <source>Fetch every subscribed calendar now and keep the new copies.</source>
        <translation>הבאת כל לוחות השנה שנרשמת אליהם עכשיו ושמירת העותקים החדשים.</translation>
    </message>
    <message>
        <source>End the subscription to the calendar at URL.</source>
        <translation>ביטול המינוי ללוח השנה בכתובת URL.</translation>
    </message>
    <message>
        <source>Subscribes to a calendar that is published at an address, as companies, schools and governments publish their closing days: fetches it, says what it gives as --import does, and keeps the last good copy of its days in the settings file, apart from the holiday list.  Its days count as non-working days, in this year and the next at each fetch unless --years fixes the years.  --refresh fetches every subscription again (asking the server only for a changed copy); a fetch that fails or gives a broken calendar keeps the last good copy and says so.  --subscriptions lists them, --unsubscribe URL ends one.  --add, --subtract, --count and --list use the last good copies and never wait for the network.</source>
        <translation>נרשם ללוח שנה שמפורסם בכתובת, כמו שחברות, בתי ספר ורשויות מפרסמים את ימי הסגירה שלהם: מביא אותו, אומר מה הוא נותן כמו ‎--import‎, ושומר את העותק התקין האחרון של ימיו בקובץ ההגדרות, בנפרד מרשימת החגים.  ימיו נספרים כימים שאינם ימי עבודה, בכל הבאה בשנה הנוכחית ובשנה הבאה, אלא אם ‎--years‎ קובע את השנים.  ‎--refresh‎ מביא שוב כל מינוי (ומבקש מהשרת רק עותק שהשתנה); הבאה שנכשלת או שנותנת לוח שנה פגום שומרת את העותק התקין האחרון ואומרת זאת.  ‎--subscriptions‎ מציג אותם, ‎--unsubscribe URL‎ מבטל אחד.  ‎--add‎, ‎--subtract‎, ‎--count‎ ו־‎--list‎ משתמשים בעותקים התקינים האחרונים ולעולם אינם ממתינים לרשת.</translation>
    </message>
    <message>
        <source>--years goes with --import, --export, --list and --subscribe only.</source>
        <translation>‎--years‎ הולך רק עם ‎--import‎, ‏‎--export‎, ‏‎--list‎ ו־‎--subscribe‎.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar at %1.</source>
        <translation>נרשמת ללוח השנה בכתובת %1.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar %1 at %2.</source>
        <translation>נרשמת ללוח השנה %1 בכתובת %2.</translation>
    </message>
    <message>
        <source>Days: %1 (%2)</source>
        <translation>ימים: %1 (%2)</translation>
    </message>
    <message>
        <source>On your holiday list already: %1, on weekend days: %2</source>
        <translation>כבר ברשימת החגים שלך: %1, בימי סוף שבוע: %2</translation>
    </message>
    <message>
        <source>They count besides your holiday list and take none of its room.</source>
        <translation>הם נספרים לצד רשימת החגים שלך ואינם תופסים בה מקום.</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 אינה כתובת של לוח שנה: יש לתת כתובת שמתחילה ב־https://‏, http://‏ או webcal://‏.</translation>
    </message>
    <message>
        <source>There are %1 subscriptions already, as many as the settings file keeps. Remove one with --unsubscribe first.</source>
        <translation>כבר יש %1 מינויים, כמה שקובץ ההגדרות שומר. יש להסיר קודם אחד בעזרת ‎--unsubscribe‎.</translation>
    </message>
    <message>
        <source>There are no subscriptions to refresh.</source>
        <translation>אין מינויים לרענון.</translation>
    </message>
    <message>
        <source>There is no subscription to %1.</source>
        <translation>אין מינוי ל־%1.</translation>
    </message>
    <message>
        <source>The subscription to %1 was removed.</source>
        <translation>המינוי ל־%1 הוסר.</translation>
    </message>
    <message>
        <source>warning: there is no keyring to keep the password in: it is asked for again at each fetch.</source>
        <translation>אזהרה: אין מחזיק מפתחות לשמירת הסיסמה; היא תתבקש שוב בכל הורדה.</translation>
    </message>
    <message>
        <source>Give the command on a terminal to type them; the password is then kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>יש להריץ את הפקודה במסוף כדי להקליד אותם; הסיסמה תישמר אז במחזיק המפתחות של שולחן העבודה, ולעולם לא בקובץ ההגדרות.</translation>
    </message>
    <message>
        <source>The calendar at %1 asks for a user name and password.</source>
        <translation>לוח השנה בכתובת %1 מבקש שם משתמש וסיסמה.</translation>
    </message>
    <message>
        <source>User name: </source>
        <extracomment>Asked on the terminal; the user name offered is in brackets, taken by pressing Enter.</extracomment>
        <translation>שם משתמש: </translation>
    </message>
    <message>
        <source>User name [%1]: </source>
        <translation>שם משתמש [%1]: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>סיסמה: </translation>
    </message>
    <message>
        <source>warning: public holidays of %1 are known for %2–%3 only; days outside those years are counted without them.</source>
        <extracomment>%1 a region&apos;s code, %2–%3 the years of its data.</extracomment>
        <translation>אזהרה: החגים הרשמיים של %1 ידועים לשנים %2–%3 בלבד; ימים מחוץ לשנים אלה נספרים בלעדיהם.</translation>
    </message>
    <message>
        <source>warning: the public holidays of %1 after %2 are estimated, as the official list for those years is not published yet; they are counted as the rules give them.</source>
        <extracomment>%1 a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>אזהרה: החגים הרשמיים של %1 אחרי %2 משוערים, כי הרשימה הרשמית לשנים אלה טרם פורסמה; הם נספרים כפי שהכללים נותנים אותם.</translation>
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
        <translation>סיום</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: writes the weekend days and holidays to the settings file. Short: the button is about 57 pixels wide.</extracomment>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: loads the weekend days and holidays from the settings file, in place of those the window shows. Short: the button is about 57 pixels wide.</extracomment>
        <translation>טעינה</translation>
    </message>
    <message>
        <source>Previous year</source>
        <extracomment>What a screen reader says for the buttons &quot;&lt;&lt;&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; and &quot;&gt;&gt;&quot;.</extracomment>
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
        <extracomment>Stands in the month title only until the first month is shown.</extracomment>
        <translation>חודש/שנה</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>תצוגת חודש</translation>
    </message>
    <message>
        <source>Make</source>
        <extracomment>Caption of the frame that holds the two choices &quot;Working Day&quot; and &quot;Non-Working Day&quot;: a click on one makes the selected day or weekday that (as in &quot;Make it a working day&quot;). One short word or two.</extracomment>
        <translation>סימון כ־</translation>
    </message>
    <message>
        <source>Working Day</source>
        <extracomment>A choice that makes the selected date, or every such weekday, a working day. At most about 89 pixels wide.</extracomment>
        <translation>יום עבודה</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <extracomment>A choice that makes the selected date a holiday, or every such weekday a weekend day. At most about 89 pixels wide.</extracomment>
        <translation>יום מנוחה</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <extracomment>What a screen reader says for the arrow that marks the status of the selection.</extracomment>
        <translation>מוצג כיום עבודה</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>מוצג כיום מנוחה</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <extracomment>Caption of the frame of the calculator: a start date plus a number of working days gives the resulting date. At most about 110 pixels.</extracomment>
        <translation>מחשבון ימי עבודה</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>תאריך התחלה</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>Between the start date above it and the number of working days below it: the start date plus that many working days. About 41 pixels.</extracomment>
        <translation>ועוד</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>מספר ימי העבודה</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <extracomment>Stands after the box with the number of working days, as the unit of that number (&quot;5 working days&quot;). About 57 pixels.</extracomment>
        <translation>ימי עבודה</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>תאריך התוצאה</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <extracomment>The holiday list is full (it holds at most 100 dates).</extracomment>
        <translation>לא ניתן להוסיף חגים נוספים.</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Title of the box that says the list of working dates is full.
----------
Title of the box that says the holiday list is full.</extracomment>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <extracomment>The key of the choice &quot;Working Day&quot;: Alt and a letter of its translated caption, not one of the other choice&apos;s key. Where the caption has no letter the keyboard types (Japanese, Chinese), the caption shows the letter in brackets, as in &quot;営業日(W)&quot;.</extracomment>
        <translation>Alt+ע</translation>
        <extra-caption>Working Day</extra-caption>
    </message>
    <message>
        <source>Alt+N</source>
        <extracomment>The key of the choice &quot;Non-Working Day&quot;: Alt and a letter of its translated caption, not one of the other choice&apos;s key. Where the caption has no letter the keyboard types (Japanese, Chinese), the caption shows the letter in brackets, as in &quot;休業日(N)&quot;.</extracomment>
        <translation>Alt+מ</translation>
        <extra-caption>Non-Working Day</extra-caption>
    </message>
    <message>
        <source>Current status of the selection</source>
        <translation>המצב הנוכחי של הבחירה</translation>
    </message>
    <message>
        <source>Cannot Add More Working Days</source>
        <extracomment>The list of working dates is full (it holds at most 100 dates).</extracomment>
        <translation>לא ניתן להוסיף ימי עבודה נוספים.</translation>
    </message>
    <message>
        <source>Mark Every %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a working day: &quot;Mark Every Saturday Working&quot;.</extracomment>
        <translation>סימון כל %1 כיום עבודה</translation>
    </message>
    <message>
        <source>Mark Every %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a weekend day: &quot;Mark Every Saturday Non-Working&quot;.</extracomment>
        <translation>סימון כל %1 כיום מנוחה</translation>
    </message>
    <message>
        <source>Mark %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a working day: &quot;Mark 14/02/2026 Working&quot;.</extracomment>
        <translation>סימון %1 כיום עבודה</translation>
    </message>
    <message>
        <source>Mark %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a non-working day: &quot;Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>סימון %1 כיום מנוחה</translation>
    </message>
    <message>
        <source>Holiday List…</source>
        <translation>רשימת החגים…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::FileQuestions</name>
    <message>
        <source>%1 holds 1 holiday and a weekend that this window has not read.</source>
        <translation>הקובץ %1 מכיל חג אחד וימי סוף שבוע שהחלון הזה לא טען.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays and a weekend that this window has not read.</source>
        <translation>
            <numerusform>הקובץ %1 מכיל חג אחד וימי סוף שבוע שהחלון הזה לא טען.</numerusform>
            <numerusform>הקובץ %1 מכיל %Ln חגים וימי סוף שבוע שהחלון הזה לא טען.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds 1 holiday that this window has not read.</source>
        <translation>הקובץ %1 מכיל חג אחד שהחלון הזה לא טען.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays that this window has not read.</source>
        <translation>
            <numerusform>הקובץ %1 מכיל חג אחד שהחלון הזה לא טען.</numerusform>
            <numerusform>הקובץ %1 מכיל %Ln חגים שהחלון הזה לא טען.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds a weekend that this window has not read.</source>
        <translation>הקובץ %1 מכיל ימי סוף שבוע שהחלון הזה לא טען.</translation>
    </message>
    <message>
        <source>%1 gives 1 holiday another name than this window does.</source>
        <translation>הקובץ %1 נותן לחג אחד שם אחר מזה שבחלון הזה.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %Ln holidays other names than this window does.</source>
        <translation>
            <numerusform>הקובץ %1 נותן לחג אחד שם אחר מזה שבחלון הזה.</numerusform>
            <numerusform>הקובץ %1 נותן ל־%Ln חגים שמות אחרים מאלה שבחלון הזה.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no region, unlike this window.</source>
        <translation>הקובץ %1 לא מכיל אזור, בשונה מהחלון הזה.</translation>
    </message>
    <message>
        <source>%1 holds the region %2, which this window has not read.</source>
        <translation>הקובץ %1 מכיל את האזור %2, שהחלון הזה לא טען.</translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the holidays that this window shows.</source>
        <translation>
            <numerusform>הקובץ %1 כבר לא מכיל %Ln מהחגים שמוצגים בחלון הזה.</numerusform>
            <numerusform>הקובץ %1 כבר לא מכיל %Ln מהחגים שמוצגים בחלון הזה.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed since this window last read or saved it.</source>
        <translation>הקובץ %1 השתנה מאז שהחלון הזה טען או שמר אותו לאחרונה.</translation>
    </message>
    <message>
        <source>Merge and Save keeps the changes of both. Replace writes only what this window shows.</source>
        <translation>&quot;מיזוג ושמירה&quot; שומר על השינויים של שני הצדדים. &quot;החלפה&quot; כותבת רק את מה שמוצג בחלון הזה.</translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln holidays, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>אי אפשר למזג: יחד יהיו בהם %Ln חגים, יותר מ־%1 שהרשימה יכולה להכיל. &quot;החלפה&quot; כותבת רק את מה שמוצג בחלון הזה.</numerusform>
            <numerusform>אי אפשר למזג: יחד יהיו בהם %Ln חגים, יותר מ־%1 שהרשימה יכולה להכיל. &quot;החלפה&quot; כותבת רק את מה שמוצג בחלון הזה.</numerusform>
        </translation>
    </message>
    <message>
        <source>The two cannot be merged: together they would make all seven days of the week weekend days. Replace writes only what this window shows.</source>
        <translation>אי אפשר למזג: יחד כל שבעת ימי השבוע יהפכו לימי סוף שבוע. &quot;החלפה&quot; כותבת רק את מה שמוצג בחלון הזה.</translation>
    </message>
    <message>
        <source>Replace writes the settings this window shows in its place. Cancel leaves the file as it is.</source>
        <translation>&quot;החלפה&quot; כותבת במקומו את ההגדרות שמוצגות בחלון הזה. &quot;ביטול&quot; משאיר את הקובץ כפי שהוא.</translation>
    </message>
    <message>
        <source>Merge and Save</source>
        <extracomment>Button: writes the window&apos;s changes and the file&apos;s together into the file.</extracomment>
        <translation>מיזוג ושמירה</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button: writes what the window shows over the file, dropping the file&apos;s changes.</extracomment>
        <translation>החלפה</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and read the file?</source>
        <translation>לבטל את השינויים שלא נשמרו ולטעון את הקובץ?</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and loads the settings file, as the window&apos;s &quot;Read&quot; button does; use the same word as that button.</extracomment>
        <translation>טעינה</translation>
    </message>
    <message>
        <source>The weekend days or holidays have changed since they were last saved or read. Save them before the program ends?</source>
        <translation>ימי סוף השבוע או החגים השתנו מאז שנשמרו או נטענו לאחרונה. לשמור אותם לפני שהתוכנית תסתיים?</translation>
    </message>
    <message>
        <source>%1 holds 1 working day that this window has not read.</source>
        <translation>הקובץ %1 מכיל יום עבודה אחד שהחלון הזה לא טען.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln working days that this window has not read.</source>
        <translation>
            <numerusform>הקובץ %1 מכיל יום עבודה אחד שהחלון הזה לא טען.</numerusform>
            <numerusform>הקובץ %1 מכיל %Ln ימי עבודה שהחלון הזה לא טען.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the working days that this window shows.</source>
        <translation>
            <numerusform>הקובץ %1 כבר לא מכיל %Ln מימי העבודה שמוצגים בחלון הזה.</numerusform>
            <numerusform>הקובץ %1 כבר לא מכיל %Ln מימי העבודה שמוצגים בחלון הזה.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln working days, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>לא ניתן למזג: יחד היו בהם %Ln ימי עבודה, יותר מ־%1 שהרשימה יכולה להכיל. החלפה כותבת רק את מה שהחלון הזה מציג.</numerusform>
            <numerusform>לא ניתן למזג: יחד היו בהם %Ln ימי עבודה, יותר מ־%1 שהרשימה יכולה להכיל. החלפה כותבת רק את מה שהחלון הזה מציג.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was saved. Create that file again, or remove the link so that Save writes a file of its own in its place, then save again.</source>
        <translation>דבר לא נשמר. צרו שוב את הקובץ הזה, או הסירו את הקישור כדי ששמירה תכתוב במקומו קובץ משלה, ואז שמרו שוב.</translation>
    </message>
    <message>
        <source>%1 holds subscribed calendars, or copies of them, that this window has not read.</source>
        <translation>%1 מכיל לוחות שנה שנרשמת אליהם, או עותקים שלהם, שהחלון הזה לא קרא.</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and open %1?</source>
        <extracomment>%1 the settings file to open.</extracomment>
        <translation>לבטל את השינויים שלא נשמרו ולפתוח את %1?</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and opens another settings file, as &quot;Open Settings File…&quot; in the month view&apos;s menu does.</extracomment>
        <translation>פתיחה</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendar</name>
    <message>
        <source>(without a name)</source>
        <translation>(ללא שם)</translation>
    </message>
    <message>
        <source>Skipped, events with times of day (meetings): %1</source>
        <translation>דולגו, אירועים עם שעה ביום (פגישות): %1</translation>
    </message>
    <message>
        <source>Skipped, cancelled events: %1</source>
        <translation>דולגו, אירועים שבוטלו: %1</translation>
    </message>
    <message>
        <source>Skipped, events without a date: %1</source>
        <translation>דולגו, אירועים ללא תאריך: %1</translation>
    </message>
    <message>
        <source>Skipped, dates before the year 1 or after the year 9999: %1</source>
        <translation>דולגו, תאריכים לפני שנת 1 או אחרי שנת 9999: %1</translation>
    </message>
    <message>
        <source>Cannot import holidays from the calendar file &quot;%1&quot;.
%2</source>
        <translation>לא ניתן לייבא חגים מקובץ לוח השנה &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, too large for a calendar of holidays. Export fewer years from the calendar program, then import that file.</source>
        <translation>הקובץ גדול מ־%1 MB, גדול מדי ללוח חגים. ייצאו פחות שנים מתוכנת לוח השנה, ואז ייבאו את הקובץ הזה.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it holds no calendar that can be read. Choose an .ics file exported by a calendar program.</source>
        <translation>הקובץ אינו קובץ iCalendar: אין בו לוח שנה שאפשר לקרוא. בחרו קובץ .ics שיוצא מתוכנת לוח שנה.</translation>
    </message>
    <message>
        <source>The file&apos;s parts lie inside one another more deeply than in any calendar, so it is not read. Choose an .ics file exported by a calendar program.</source>
        <translation>חלקי הקובץ מקוננים זה בתוך זה עמוק יותר מאשר בכל לוח שנה, ולכן הוא אינו נקרא. בחרו קובץ .ics שיוצא מתוכנת לוח שנה.</translation>
    </message>
    <message>
        <source>The calendar in the file holds no events, so there are no dates to import.</source>
        <translation>לוח השנה שבקובץ אינו מכיל אירועים, ולכן אין תאריכים לייבא.</translation>
    </message>
    <message>
        <source>Holidays added: %1</source>
        <translation>חגים שנוספו: %1</translation>
    </message>
    <message>
        <source>Already listed: %1</source>
        <translation>כבר ברשימה: %1</translation>
    </message>
    <message>
        <source>Holidays imported from the calendar file &quot;%1&quot;.
%2</source>
        <translation>החגים יובאו מקובץ לוח השנה &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>Non-working day</source>
        <translation>יום מנוחה</translation>
    </message>
    <message>
        <source>Cannot export the holidays to the calendar file &quot;%1&quot;.
%2</source>
        <translation>לא ניתן לייצא את החגים לקובץ לוח השנה &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>Skipped, events that end before they start: %1</source>
        <translation>דולגו, אירועים שמסתיימים לפני שהם מתחילים: %1</translation>
    </message>
    <message>
        <source>Skipped, events with a negative length (DURATION): %1</source>
        <translation>דולגו, אירועים באורך שלילי (DURATION): %1</translation>
    </message>
    <message>
        <source>Skipped, events and other parts after the end of the calendar (END:VCALENDAR): %1</source>
        <translation>דולגו, אירועים וחלקים אחרים אחרי סוף לוח השנה (END:VCALENDAR): %1</translation>
    </message>
    <message>
        <source>Skipped, dates outside %1: %2</source>
        <translation>דולגו, תאריכים מחוץ ל־%1: %2</translation>
    </message>
    <message>
        <source>Properties that could not be read, ignored: %1</source>
        <translation>מאפיינים שלא ניתן היה לקרוא, הושמטו: %1</translation>
    </message>
    <message>
        <source>Events that repeat without an end were counted up to %1.</source>
        <translation>אירועים שחוזרים ללא סוף נספרו עד %1.</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 בשורה %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>The reading of the file was stopped.</source>
        <translation>קריאת הקובץ הופסקה.</translation>
    </message>
    <message>
        <source>Part of the event &quot;%1&quot; cannot be read%2, so its dates are not certain. Correct the file or export it again.</source>
        <translation>לא ניתן לקרוא חלק מהאירוע &quot;%1&quot;%2, ולכן התאריכים שלו אינם ודאיים. תקנו את הקובץ או ייצאו אותו מחדש.</translation>
    </message>
    <message>
        <source>Part of the time zone &quot;%1&quot; cannot be read%2, so the dates of its events are not certain. Correct the file or export it again.</source>
        <translation>לא ניתן לקרוא חלק מאזור הזמן &quot;%1&quot;%2, ולכן התאריכים של האירועים שלו אינם ודאיים. תקנו את הקובץ או ייצאו אותו מחדש.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; names a day or time that does not exist%2, such as a 13th month or 30 February. Correct the file or export it again.</source>
        <translation>האירוע &quot;%1&quot; נוקב ביום או בשעה שאינם קיימים%2, כמו חודש 13 או 30 בפברואר. תקנו את הקובץ או ייצאו אותו מחדש.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; repeats in a way that cannot be imported%2: more than one rule, an exception rule (EXRULE), repeats within a day, or extra periods. Export the calendar with single dates, or remove that event.</source>
        <translation>האירוע &quot;%1&quot; חוזר באופן שלא ניתן לייבא%2: יותר מכלל אחד, כלל חריגה (EXRULE), חזרות בתוך יום או תקופות נוספות. ייצאו את לוח השנה עם תאריכים בודדים, או הסירו את האירוע.</translation>
    </message>
    <message>
        <source>The file holds repeating events (&quot;%1&quot;%2), and their dates can only be worked out within the years %3 to %4. Choose years within them.</source>
        <translation>הקובץ מכיל אירועים חוזרים (&quot;%1&quot;%2), ואת התאריכים שלהם אפשר לחשב רק בתוך השנים %3 עד %4. בחרו שנים בטווח הזה.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the event &quot;%1&quot;%2 repeats too often to be worked out for so many years. Choose fewer years, or export fewer events.</source>
        <translation>הרחבת לוח השנה הזה אורכת זמן רב מדי: האירוע &quot;%1&quot;%2 חוזר לעתים קרובות מדי מכדי לחשב אותו לשנים רבות כל כך. בחרו פחות שנים, או ייצאו פחות אירועים.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the time zone &quot;%1&quot;%2 changes its clocks far more often than any real time zone. Correct the file or export it again.</source>
        <translation>הרחבת לוח השנה הזה אורכת זמן רב מדי: אזור הזמן &quot;%1&quot;%2 מחליף את השעון לעתים קרובות הרבה יותר מכל אזור זמן אמיתי. תקנו את הקובץ או ייצאו אותו מחדש.</translation>
    </message>
    <message>
        <source>Dates in the file: %1, not listed yet: %2.</source>
        <translation>תאריכים בקובץ: %1, שעדיין אינם ברשימה: %2.</translation>
    </message>
    <message>
        <source>By year: %1.</source>
        <translation>לפי שנה: %1.</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2. Nothing was added.</source>
        <translation>מקום פנוי ברשימת החגים: %1 מתוך %2. לא נוסף דבר.</translation>
    </message>
    <message>
        <source>Fewer years will fit: choose fewer years.</source>
        <translation>ייכנסו פחות שנים: בחרו טווח קצר יותר.</translation>
    </message>
    <message>
        <source>Not even one year&apos;s dates fit: remove holidays from the list first.</source>
        <translation>אפילו התאריכים של שנה אחת אינם נכנסים: הסירו קודם חגים מהרשימה.</translation>
    </message>
    <message>
        <source>This is a folder, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>זוהי תיקייה, לא קובץ לוח שנה. תנו במקומה שם של קובץ .ics.</translation>
    </message>
    <message>
        <source>This is a named pipe, a device or a socket, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>זהו צינור בעל שם, התקן או שקע, לא קובץ לוח שנה. תנו במקומו שם של קובץ .ics.</translation>
    </message>
    <message>
        <source>Working days in the file: %1, not listed yet: %2.</source>
        <translation>ימי עבודה בקובץ: %1, שעדיין אינם ברשימה: %2.</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2. Nothing was added.</source>
        <translation>מקום פנוי ברשימת ימי העבודה: %1 מתוך %2. לא נוסף דבר.</translation>
    </message>
    <message>
        <source>Choose fewer years, or remove working days from the list first.</source>
        <translation>יש לבחור פחות שנים, או להסיר תחילה ימי עבודה מהרשימה.</translation>
    </message>
    <message>
        <source>Working days added: %1</source>
        <translation>ימי עבודה שנוספו: %1</translation>
    </message>
    <message>
        <source>Working days already listed: %1</source>
        <translation>ימי עבודה שכבר ברשימה: %1</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>יום עבודה</translation>
    </message>
    <message>
        <source>a yearly rule with BYMONTHDAY but without BYMONTH cannot be expanded correctly here</source>
        <translation>לא ניתן להרחיב כאן נכון כלל שנתי עם BYMONTHDAY וללא BYMONTH</translation>
    </message>
    <message>
        <source>a negative BYMONTHDAY in a daily rule cannot be expanded correctly here</source>
        <translation>לא ניתן להרחיב כאן נכון BYMONTHDAY שלילי בכלל יומי</translation>
    </message>
    <message>
        <source>BYSETPOS in a weekly rule cannot be expanded correctly here</source>
        <translation>לא ניתן להרחיב כאן נכון BYSETPOS בכלל שבועי</translation>
    </message>
    <message>
        <source>BYYEARDAY together with BYMONTH cannot be expanded correctly here</source>
        <translation>לא ניתן להרחיב כאן נכון BYYEARDAY יחד עם BYMONTH</translation>
    </message>
    <message>
        <source>BYWEEKNO with a week at the turn of the year, a week counted from the end of the year, or without BYDAY cannot be expanded correctly here</source>
        <translation>לא ניתן להרחיב כאן נכון BYWEEKNO עם שבוע במעבר בין שנים, עם שבוע שנספר מסוף השנה או בלי BYDAY</translation>
    </message>
    <message>
        <source>the rule does not give the event&apos;s own start (DTSTART), which is always its first date</source>
        <translation>הכלל אינו נותן את תחילת האירוע עצמו (DTSTART), שהיא תמיד התאריך הראשון שלו</translation>
    </message>
    <message>
        <source>The calendar library crashed.</source>
        <translation>ספריית לוחות השנה קרסה.</translation>
    </message>
    <message>
        <source>It took too long.</source>
        <translation>הקריאה ארכה זמן רב מדי.</translation>
    </message>
    <message>
        <source>It needed too much memory.</source>
        <translation>הקריאה דרשה זיכרון רב מדי.</translation>
    </message>
    <message>
        <source>Its answer was too long.</source>
        <translation>התשובה שלה הייתה ארוכה מדי.</translation>
    </message>
    <message>
        <source>Its answer could not be understood.</source>
        <translation>לא ניתן היה להבין את התשובה שלה.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>לא ניתן היה להפעיל אותה.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; cannot be imported%2: %3. Export the calendar with single dates, or remove that event.</source>
        <translation>לא ניתן לייבא את האירוע &quot;%1&quot;%2: %3. ייצאו את לוח השנה עם תאריכים בודדים, או הסירו את האירוע.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped on the rule on line %1 (%2). %3 Nothing was changed. Remove that event, or export the calendar again.</source>
        <translation>לא ניתן היה לקרוא את לוח השנה הזה: תוכנת הקריאה נעצרה בכלל שבשורה %1 (%2). %3 דבר לא שונה. הסירו את האירוע, או ייצאו את לוח השנה מחדש.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped. %1 Nothing was changed. Export the calendar again, or choose another file.</source>
        <translation>לא ניתן היה לקרוא את לוח השנה הזה: תוכנת הקריאה נעצרה. %1 דבר לא שונה. ייצאו את לוח השנה מחדש, או בחרו קובץ אחר.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates.</source>
        <translation>אין מה לייבא: בקובץ אין תאריכים של יום שלם.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates in %1.</source>
        <translation>אין מה לייבא: בקובץ אין תאריכים של יום שלם ב־%1.</translation>
    </message>
    <message>
        <source>The file&apos;s dates do not fit even for one year: each year gives more than the %1 dates the list can hold.</source>
        <translation>תאריכי הקובץ אינם נכנסים אפילו לשנה אחת: כל שנה נותנת יותר מ־%1 התאריכים שהרשימה יכולה להכיל.</translation>
    </message>
    <message>
        <source>The calendar ends before its END:VCALENDAR line: it came cut off.</source>
        <translation>לוח השנה נגמר לפני שורת END:VCALENDAR שלו: הוא הגיע קטוע.</translation>
    </message>
    <message>
        <source>The calendar gives %1 days for %2, more than the %3 a subscription can keep. Subscribe for fewer years.</source>
        <translation>לוח השנה נותן %1 ימים עבור %2, יותר מ־%3 שמינוי יכול לשמור. יש להירשם לפחות שנים.</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendarActions</name>
    <message>
        <source>Import holidays from calendar file…</source>
        <translation>ייבוא חגים מקובץ לוח שנה…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Export holidays to calendar file…</source>
        <translation>ייצוא חגים לקובץ לוח שנה…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.ics)&quot; as it is.</extracomment>
        <translation>קובצי iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>holidays.ics</source>
        <extracomment>The name the export dialog offers for the new file; keep &quot;.ics&quot;.</extracomment>
        <translation>holidays.ics</translation>
    </message>
    <message>
        <source>Import holidays from calendar file</source>
        <translation>ייבוא חגים מקובץ לוח שנה</translation>
    </message>
    <message>
        <source>Export holidays to calendar file</source>
        <translation>ייצוא חגים לקובץ לוח שנה</translation>
    </message>
    <message>
        <source>1 holiday added.</source>
        <extracomment>Told to a screen reader once an import has added its dates.</extracomment>
        <translation>נוסף חג אחד.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays added.</source>
        <translation>
            <numerusform>נוסף חג אחד.</numerusform>
            <numerusform>נוספו %Ln חגים.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscribe to Calendar…</source>
        <translation>הרשמה ללוח שנה…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>Fetches the subscribed calendars again.</extracomment>
        <translation>רענון</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Import Holidays from %1</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for an import: &quot;Import Holidays from holidays.ics&quot; (the file&apos;s name).</extracomment>
        <translation>ייבוא חגים מ־%1</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListDialog</name>
    <message>
        <source>Remove Before</source>
        <translation>הסרה לפני</translation>
    </message>
    <message>
        <source>Remove every holiday &amp;before:</source>
        <translation>הסרת כל החגים &amp;לפני:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Buttons of the holiday list. &quot;&amp;&quot; goes before the letter that Alt presses the button with: a letter of the translated caption that the other buttons do not use. Remove: removes the selected holidays.</extracomment>
        <translation>&amp;הסרה</translation>
    </message>
    <message>
        <source>Remove &amp;Before…</source>
        <extracomment>Opens a question for a date and removes every holiday before it.</extracomment>
        <translation>הסרה &amp;לפני…</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <extracomment>Shows the selected holiday&apos;s month in the window.</extracomment>
        <translation>ה&amp;צגה</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>חגים</translation>
    </message>
    <message>
        <source>No holiday lies before %1.</source>
        <translation>אין חג לפני %1.</translation>
    </message>
    <message>
        <source>Remove the holiday before %1?</source>
        <extracomment>The one holiday that lies before the date %1: the question whether to remove it.</extracomment>
        <translation>להסיר את החג שלפני %1?</translation>
    </message>
    <message numerus="yes">
        <source>Remove the %Ln holidays before %1?</source>
        <extracomment>%Ln holidays lie before the date %1: the question whether to remove them.</extracomment>
        <translation>
            <numerusform>להסיר את החג שלפני %1?</numerusform>
            <numerusform>להסיר את %Ln החגים שלפני %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>1 stays listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: one holiday would be left.</extracomment>
        <translation>חג אחד יישאר ברשימה.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: how many would be left.</extracomment>
        <translation>
            <numerusform>חג אחד יישאר ברשימה.</numerusform>
            <numerusform>%Ln חגים יישארו ברשימה.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 holiday removed. %1</source>
        <extracomment>Told to a screen reader after one holiday was removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>הוסר חג אחד. %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays removed. %1</source>
        <extracomment>Told to a screen reader after holidays were removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>
            <numerusform>הוסר חג אחד. %1</numerusform>
            <numerusform>הוסרו %Ln חגים. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Holidays</source>
        <extracomment>The holiday list dialog&apos;s pages: the holidays, and the dates that are worked although they are weekend days or public holidays.</extracomment>
        <translation>&amp;חגים</translation>
    </message>
    <message>
        <source>&amp;Working Days</source>
        <translation>ימי &amp;עבודה</translation>
    </message>
    <message>
        <source>Edit Holiday List</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for what was done in the dialog Holidays: names changed, holidays removed.</extracomment>
        <translation>עריכת רשימת החגים</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListModel</name>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>יום</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>%1 of %2 holidays listed</source>
        <extracomment>Above the table of holidays: how many are listed of the most the list takes, e.g. &quot;23 of 100 holidays listed&quot;.</extracomment>
        <translation>חגים ברשימה: %1 מתוך %2</translation>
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
        <translation>ייבוא חגים</translation>
    </message>
    <message>
        <source>Calendar file: %1</source>
        <translation>קובץ לוח שנה: %1</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Stands before the first year whose dates are imported (a number box).</extracomment>
        <translation>מ־</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Stands before the last year whose dates are imported (a number box).</extracomment>
        <translation>עד</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Button: adds the dates shown to the holiday list.</extracomment>
        <translation>ייבוא</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… ועוד %1</translation>
    </message>
    <message>
        <source>New: %1, already listed: %2, on weekend days: %3, outside %4: %5</source>
        <translation>חדשים: %1, כבר ברשימה: %2, בימי סוף שבוע: %3, מחוץ ל־%4: %5</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2.</source>
        <translation>מקום פנוי ברשימת החגים: %1 מתוך %2.</translation>
    </message>
    <message>
        <source>Every one of these dates is listed already.</source>
        <translation>כל התאריכים האלה כבר ברשימה.</translation>
    </message>
    <message>
        <source>Reading the calendar file</source>
        <extracomment>What a screen reader says for the progress bar of the import&apos;s preview.</extracomment>
        <translation>קובץ לוח השנה נקרא</translation>
    </message>
    <message>
        <source>Dates in the file</source>
        <extracomment>What a screen reader says for the list of the dates the file gives.</extracomment>
        <translation>התאריכים בקובץ</translation>
    </message>
    <message>
        <source>(working day)</source>
        <extracomment>In the import&apos;s list of dates, after a date that the file gives as a working day (a make-up working day), not a holiday.</extracomment>
        <translation>(יום עבודה)</translation>
    </message>
    <message>
        <source>Working days: %1, new: %2</source>
        <extracomment>In the import&apos;s preview: the dates the file gives as working days (make-up working days), which go into the list of working days.</extracomment>
        <translation>ימי עבודה: %1, חדשים: %2</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2.</source>
        <translation>מקום פנוי ברשימת ימי העבודה: %1 מתוך %2.</translation>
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
        <translation>קיצורי מקלדת</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>קיצורי מקלדת</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The columns of the list of keyboard shortcuts.</extracomment>
        <translation>מקש</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>פעולה</translation>
    </message>
    <message>
        <source>Anywhere in the window</source>
        <translation>בכל מקום בחלון</translation>
    </message>
    <message>
        <source>In the month view, while it has the focus</source>
        <translation>בתצוגת החודש, כשהמיקוד עליה</translation>
    </message>
</context>
<context>
    <name>daytab::LockWait</name>
    <message>
        <source>Save goes on as soon as it has finished.</source>
        <translation>השמירה תימשך ברגע שהתוכנה האחרת תסיים.</translation>
    </message>
    <message>
        <source>DAYTAB</source>
        <translation>DAYTAB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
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
        <translation>&amp;היום</translation>
    </message>
    <message>
        <source>&amp;Week Numbers</source>
        <translation>מספרי &amp;שבועות</translation>
    </message>
    <message>
        <source>&amp;Count Working Days…</source>
        <translation>&amp;ספירת ימי עבודה…</translation>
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
        <translation>היום הקודם או הבא; בשורת ימי השבוע, היום הסמוך</translation>
    </message>
    <message>
        <source>The same weekday a week before or after; up from the first week, the weekday row</source>
        <translation>אותו יום בשבוע הקודם או הבא; למעלה מהשבוע הראשון, שורת ימי השבוע</translation>
    </message>
    <message>
        <source>The month before or after</source>
        <translation>החודש הקודם או הבא</translation>
    </message>
    <message>
        <source>The year before or after</source>
        <translation>השנה הקודמת או הבאה</translation>
    </message>
    <message>
        <source>The first or last day of the month</source>
        <translation>היום הראשון או האחרון בחודש</translation>
    </message>
    <message>
        <source>Selects the day or the weekday, as a click does</source>
        <translation>בוחר את היום או את היום בשבוע, כמו לחיצה</translation>
    </message>
    <message>
        <source>Opens the month view&apos;s menu</source>
        <extracomment>In the list of keyboard shortcuts: what the Menu key and Shift+F10 do.</extracomment>
        <translation>פותח את התפריט של תצוגת החודש</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a day</source>
        <translation>מרחיב את הימים לספירה מהיום שנבחר ביום אחד</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a week</source>
        <translation>מרחיב את הימים לספירה מהיום שנבחר בשבוע אחד</translation>
    </message>
</context>
<context>
    <name>daytab::PrintActions</name>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;הדפסה…</translation>
    </message>
    <message>
        <source>E&amp;xport PDF…</source>
        <translation>&amp;ייצוא ל-PDF…</translation>
    </message>
    <message>
        <source>What do you want to print?</source>
        <translation>מה להדפיס?</translation>
    </message>
    <message>
        <source>&amp;Year Planner %1</source>
        <extracomment>A button: the whole year of the month shown, on one page. %1 is the year.</extracomment>
        <translation>&amp;לוח שנתי %1</translation>
    </message>
    <message>
        <source>&amp;Month: %1</source>
        <extracomment>A button: only the month shown. %1 is the month and its year, &quot;March 2027&quot;.</extracomment>
        <translation>&amp;חודש: %1</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.
%2</source>
        <translation>לא ניתן לכתוב את קובץ ה-PDF &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>PDF file written: %1</source>
        <extracomment>Told to a screen reader once the PDF file is written; %1 is its name.</extracomment>
        <translation>קובץ ה-PDF נכתב: %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>ייצוא ל-PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>קובצי PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>תצוגה מקדימה להדפסה</translation>
    </message>
</context>
<context>
    <name>daytab::Printout</name>
    <message>
        <source>Holidays and working days</source>
        <extracomment>The heading of the list of named days beside a printed month or year: the holidays with a name, the region&apos;s public holidays and the working days by exception.</extracomment>
        <translation>חגים וימי עבודה</translation>
    </message>
</context>
<context>
    <name>daytab::RangeCount</name>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days between two dates selected in the month view.</extracomment>
        <translation>ימי עבודה שנספרו</translation>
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
        <translation>חגים רשמיים</translation>
    </message>
    <message>
        <source>Search by country, region or code</source>
        <translation>חיפוש לפי מדינה, אזור או קוד</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>What a screen reader says for the search box of the list of regions.</extracomment>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>אזורים</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first entry of the list of regions: no region, no public holidays.</extracomment>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the list of a region&apos;s public holidays: the date and the holiday&apos;s name.</extracomment>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Use its weekend days too</source>
        <translation>להשתמש גם בימי סוף השבוע שלו</translation>
    </message>
    <message>
        <source>No public holidays are counted; only the weekend days and your own list.</source>
        <translation>לא נספרים חגים רשמיים; רק ימי סוף השבוע והרשימה שלכם.</translation>
    </message>
    <message>
        <source>Years with data: %1–%2</source>
        <translation>שנים שיש עליהן נתונים: %1–%2</translation>
    </message>
    <message>
        <source>Public holidays in %1:</source>
        <translation>חגים רשמיים ב-%1:</translation>
    </message>
    <message>
        <source>%1 (observed)</source>
        <translation>%1 (יום חלופי)</translation>
    </message>
    <message>
        <source>Its weekend days: %1</source>
        <translation>ימי סוף השבוע שלו: %1</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <extracomment>What a screen reader says for the button that empties the search box.</extracomment>
        <translation>ניקוי החיפוש</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a row of a region&apos;s public holidays: the date and the holiday&apos;s name (&quot;Mon 29 Mar: Easter Monday&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No public holidays are counted now.</source>
        <extracomment>Told to a screen reader once &quot;None&quot; is chosen in Public Holidays.</extracomment>
        <translation>מעכשיו לא נספרים חגים רשמיים.</translation>
    </message>
    <message>
        <source>Public holidays of %1 are counted now.</source>
        <extracomment>Told to a screen reader once a region is chosen in Public Holidays: its name as the list shows it, &quot;Germany – Bavaria (DE-BY)&quot;.</extracomment>
        <translation>מעכשיו נספרים החגים הרשמיים של %1.</translation>
    </message>
    <message>
        <source>Count its bank holidays too</source>
        <translation>לספור גם את ימי החופשה של הבנקים</translation>
    </message>
    <message>
        <source>Count its optional days off too</source>
        <translation>לספור גם את ימי הבחירה</translation>
    </message>
    <message>
        <source>Years with data: %1–%2 (official until %3, estimated after)</source>
        <extracomment>The years of a region&apos;s data, and the last year of them whose holidays are the officially published ones.</extracomment>
        <translation>שנים שיש עליהן נתונים: %1–%2 (רשמיות עד %3, ולאחר מכן משוערות)</translation>
    </message>
    <message>
        <source>%1 (bank holiday)</source>
        <extracomment>A bank holiday in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (חופשת בנקים)</translation>
    </message>
    <message>
        <source>%1 (optional day off)</source>
        <extracomment>An optional day off in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (יום בחירה)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day in the list of a region&apos;s holidays: %1 is the short weekday (&quot;Mon&quot;), %2 the date in the short form (&quot;3/29/2027&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Count No Public Holidays</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for choosing &quot;None&quot; in Public Holidays.</extracomment>
        <translation>ללא ספירת חגים רשמיים</translation>
    </message>
    <message>
        <source>Count Public Holidays of %1</source>
        <translation>ספירת החגים הרשמיים של %1</translation>
    </message>
    <message>
        <source>Public Holidays…</source>
        <translation>חגים רשמיים…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::RegionText</name>
    <message>
        <source>public holiday</source>
        <translation>חג רשמי</translation>
    </message>
    <message>
        <source>bank holiday</source>
        <extracomment>A day off for banks and most offices, counted because the user chose the region&apos;s bank holidays.</extracomment>
        <translation>חופשת בנקים</translation>
    </message>
    <message>
        <source>optional day off</source>
        <extracomment>A day that employers or local authorities may give off, counted because the user chose the region&apos;s optional days.</extracomment>
        <translation>יום בחירה</translation>
    </message>
    <message>
        <source>observed</source>
        <extracomment>A holiday that stands in for one on another day.</extracomment>
        <translation>יום חלופי</translation>
    </message>
    <message>
        <source>estimated</source>
        <extracomment>A holiday of a year whose official list is not published yet, worked out from the rules.</extracomment>
        <translation>משוער</translation>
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
        <translation>החגים הרשמיים של %1 ידועים לשנים %2–%3 בלבד</translation>
    </message>
    <message>
        <source>The public holidays of %1 after %2 are estimated: the official list for those years is not published yet</source>
        <extracomment>%1 is a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>החגים הרשמיים של %1 אחרי %2 משוערים: הרשימה הרשמית לשנים אלה טרם פורסמה</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFile</name>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>הקובץ הזה עדיין לא קיים. השתמשו ב&quot;שמירה&quot; כדי ליצור אותו.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>אין לכם הרשאה לקרוא את הקובץ הזה. תנו לעצמכם הרשאת קריאה (או בקשו זאת ממי שמנהל את המחשב), ואז נסו שוב.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>הקובץ אינו שלם: הוא מסתיים לפני שורה %1.</translation>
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
        <source>The file was left as it is. You can mend it in a text editor; Save would replace it with the settings the window shows now.</source>
        <translation>הקובץ נשאר כפי שהוא. אפשר לתקן אותו בעורך טקסט; &quot;שמירה&quot; תחליף אותו בהגדרות שמוצגות כעת בחלון.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>הקובץ ריק.</translation>
    </message>
    <message>
        <source>The file is not plain text: it seems to be saved as UTF-16 or to hold binary data.</source>
        <translation>הקובץ אינו טקסט פשוט: נראה שהוא נשמר כ־UTF-16 או שהוא מכיל נתונים בינאריים.</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <extracomment>The system&apos;s own words for the cause of a failure, on a line of their own.</extracomment>
        <translation>פרטים: %1</translation>
    </message>
    <message>
        <source>A folder stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>במקום הקובץ נמצאת תיקייה. שנו את שם התיקייה או הסירו אותה, ואז נסו שוב.</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <extracomment>Goes into &quot;This is not an ordinary file but %1.&quot;</extracomment>
        <translation>צינור בעל שם (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>התקן</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>שקע (socket)</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>משהו שאינו קובץ</translation>
    </message>
    <message>
        <source>This is not an ordinary file but %1. Only ordinary files are read or written; remove it, then try again.</source>
        <translation>זה אינו קובץ רגיל אלא %1. רק קבצים רגילים נקראים או נכתבים; הסירו אותו, ואז נסו שוב.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <extracomment>Names a user who has no name on this system, by the user&apos;s number.</extracomment>
        <translation>משתמש מספר %1</translation>
    </message>
    <message>
        <source>This is a symbolic link that belongs to another user (%1). Links are followed only when they are your own or the system&apos;s, so the file it leads to was neither read nor changed. Remove the link if you did not make it, then try again.</source>
        <translation>זהו קישור סמלי השייך למשתמש אחר (%1). הולכים אחרי קישורים רק כשהם שלכם או של המערכת, ולכן הקובץ שהוא מוביל אליו לא נקרא ולא שונה. הסירו את הקישור אם לא אתם יצרתם אותו, ואז נסו שוב.</translation>
    </message>
    <message>
        <source>This is a symbolic link to &quot;%1&quot;, and there is no such file. A link is never followed to create a file, so nothing was created. Create that file or remove the link, then try again.</source>
        <translation>זהו קישור סמלי אל &quot;%1&quot;, ואין קובץ כזה. אף פעם לא הולכים אחרי קישור כדי ליצור קובץ, ולכן דבר לא נוצר. צרו את הקובץ הזה או הסירו את הקישור, ואז נסו שוב.</translation>
    </message>
    <message>
        <source>This is a symbolic link that never reaches a file: its links lead round in a circle or through too many others. Correct or remove the link, then try again.</source>
        <translation>זהו קישור סמלי שלעולם אינו מגיע לקובץ: הקישורים שלו מסתובבים במעגל או עוברים דרך יותר מדי קישורים אחרים. תקנו את הקישור או הסירו אותו, ואז נסו שוב.</translation>
    </message>
    <message>
        <source>The file cannot be reached.</source>
        <translation>לא ניתן להגיע לקובץ.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then try again.</source>
        <translation>הקובץ מוגן מפני כתיבה ולא שונה. הסירו את ההגנה מפני כתיבה, ואז נסו שוב.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>אין קובץ כזה.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>לא ניתן היה לפתוח את הקובץ.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>לא ניתן היה לקרוא את הקובץ עד סופו.</translation>
    </message>
    <message>
        <source>The file was replaced by another one while it was being read or written, so it was left alone. Try again.</source>
        <translation>הקובץ הוחלף בקובץ אחר בזמן שנקרא או נכתב, ולכן לא נגעו בו. נסו שוב.</translation>
    </message>
    <message>
        <source>Nothing was changed: the file still holds what it held before.</source>
        <translation>דבר לא שונה: הקובץ עדיין מכיל את מה שהכיל קודם.</translation>
    </message>
    <message>
        <source>Putting the old content back failed as well, so the file may now be incomplete; write it again once the problem is solved.</source>
        <translation>גם החזרת התוכן הישן נכשלה, ולכן ייתכן שהקובץ אינו שלם כעת; כתבו אותו שוב לאחר שהבעיה תיפתר.</translation>
    </message>
    <message>
        <source>The new content could not be written.</source>
        <translation>לא ניתן היה לכתוב את התוכן החדש.</translation>
    </message>
    <message>
        <source>The disk did not confirm that the new content is stored.</source>
        <translation>הדיסק לא אישר שהתוכן החדש נשמר.</translation>
    </message>
    <message>
        <source>No new file could be made in its folder &quot;%1&quot;.</source>
        <translation>לא ניתן היה ליצור קובץ חדש בתיקייה שלו &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The new file could not take the place of the old one.</source>
        <translation>הקובץ החדש לא הצליח לתפוס את מקומו של הישן.</translation>
    </message>
    <message>
        <source>The file is too large to be written over in place, so it was not changed.</source>
        <translation>הקובץ גדול מכדי לכתוב עליו במקומו, ולכן הוא לא שונה.</translation>
    </message>
    <message>
        <source>The file could not be cut to its new length.</source>
        <translation>לא ניתן היה לקצר את הקובץ לאורכו החדש.</translation>
    </message>
    <message>
        <source>Cannot save the settings file &quot;%1&quot;.
%2</source>
        <translation>לא ניתן לשמור את קובץ ההגדרות &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;.
%2</source>
        <translation>לא ניתן לקרוא את קובץ ההגדרות &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>The file was left as it is. Mend it in a text editor, then try again.</source>
        <translation>הקובץ נשאר כפי שהוא. תקנו אותו בעורך טקסט, ואז נסו שוב.</translation>
    </message>
    <message>
        <source>Line %1 names the region &quot;%2&quot;, whose public holidays this program does not know.</source>
        <translation>שורה %1 מציינת את האזור &quot;%2&quot;, שחגיו הרשמיים אינם ידועים לתוכנה זו.</translation>
    </message>
    <message numerus="yes">
        <source>The file is too large to be a settings file: line %1 does not start within its first %Ln bytes.</source>
        <translation>
            <numerusform>הקובץ גדול מכדי להיות קובץ הגדרות: שורה %1 אינה מתחילה בבית הראשון שלו.</numerusform>
            <numerusform>הקובץ גדול מכדי להיות קובץ הגדרות: שורה %1 אינה מתחילה בתוך %Ln הבתים הראשונים שלו.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was read, but not all of it.
%2</source>
        <translation>קובץ ההגדרות „%1“ נקרא, אבל לא כולו.
%2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ועוד %2</translation>
    </message>
    <message>
        <source>Not every holiday name could be read. Names left out: %1, on these lines: %2. Each such line must hold a listed date as month/day/year, a tab and a name of at most %3 characters in UTF-8. All the dates were read. You can mend those lines in a text editor and read the file again; Save would write it without the names that were left out.</source>
        <translation>לא ניתן היה לקרוא את כל שמות החגים. שמות שהושמטו: %1, בשורות אלה: %2. כל שורה כזו צריכה להכיל תאריך מהרשימה בצורה חודש/יום/שנה, טאב ושם של %3 תווים לכל היותר ב־UTF-8. כל התאריכים נקראו. אפשר לתקן את השורות האלה בעורך טקסט ולקרוא את הקובץ שוב; שמירה תכתוב אותו בלי השמות שהושמטו.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then try again.</source>
        <translation>לא ניתן היה ליצור את התיקייה שלו &quot;%1&quot;, ולכן דבר לא נשמר. ודאו שמותר לכם ליצור אותה ושאין קובץ במקומה, ואז נסו שוב.</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then try again.</source>
        <translation>אין לכם הרשאה לכתוב לתיקיית התוכנית, ולא ידועה תיקייה לקבצים שלכם (ייתכן שמשתנה הסביבה HOME חסר). הפעילו את התוכנית מהחשבון שלכם, ואז נסו שוב.</translation>
    </message>
    <message>
        <source>%1 is being saved by another program (PID %2).</source>
        <translation>תוכנית אחרת שומרת כעת את %1 (PID %2).</translation>
    </message>
    <message>
        <source>%1 is being saved by another program.</source>
        <translation>תוכנית אחרת שומרת כעת את %1.</translation>
    </message>
    <message>
        <source>Nothing was written. Try again once the other program has finished.</source>
        <translation>דבר לא נכתב. נסו שוב כשהתוכנית האחרת תסיים.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; does not exist.</source>
        <translation>התיקייה שלו &quot;%1&quot; לא קיימת.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the way to the file is a symbolic link that belongs to another user (%2). Links are followed only when they are your own or the system&apos;s, so it was not followed and nothing was read or changed. Remove the link if you did not make it, then try again.</source>
        <translation>&quot;%1&quot; בדרך אל הקובץ הוא קישור סמלי של משתמש אחר (%2). הולכים אחרי קישורים רק כשהם שלכם או של המערכת, ולכן הקישור לא נעקב ודבר לא נקרא ולא שונה. הסירו את הקישור אם לא אתם יצרתם אותו, ונסו שוב.</translation>
    </message>
    <message>
        <source>The file was replaced by something else during the Save: what now stands in its place is not the file that was written, so the new settings may not be in it. Look at what is there, remove it if you did not put it there, then save again.</source>
        <translation>הקובץ הוחלף במשהו אחר במהלך השמירה: מה שעומד כעת במקומו אינו הקובץ שנכתב, ולכן ייתכן שההגדרות החדשות אינן בו. בדקו מה נמצא שם, הסירו אותו אם לא אתם שמתם אותו, ואז שמרו שוב.</translation>
    </message>
    <message>
        <source>Not every working day could be read. Lines left out: %1, on these lines: %2. Each such line must hold one date as month/day/year, each date once and at most %3 of them. The other dates were read. You can mend those lines in a text editor and read the file again; Save would write it without them.</source>
        <translation>לא כל ימי העבודה נקראו. שורות שהושמטו: %1, בשורות האלה: %2. כל שורה כזאת צריכה להכיל תאריך אחד בתבנית חודש/יום/שנה, כל תאריך פעם אחת ולכל היותר %3 תאריכים. שאר התאריכים נקראו. אפשר לתקן את השורות האלה בעורך טקסט ולקרוא את הקובץ שוב; שמירה תכתוב אותו בלעדיהן.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which is gone: there is no such file any more.</source>
        <translation>%1 הוא קישור סמלי אל %2, והקובץ הזה כבר איננו.</translation>
    </message>
    <message>
        <source>Not every line of the subscribed calendars could be read. Lines left out: %1, on these lines: %2. The other lines were read. The next refresh of a subscription fetches its days anew; Save would write the file without those lines.</source>
        <translation>לא ניתן היה לקרוא את כל שורות לוחות השנה שנרשמת אליהם. שורות שהושמטו: %1, בשורות: %2. שאר השורות נקראו. הרענון הבא של המינוי יביא את ימיו מחדש; שמירה תכתוב את הקובץ בלי השורות האלה.</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileActions</name>
    <message>
        <source>The file&apos;s changes were merged in, and all is saved.</source>
        <extracomment>Told to a screen reader after Merge and Save.</extracomment>
        <translation>השינויים שבקובץ מוזגו, והכול נשמר.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>נשמר.</translation>
    </message>
    <message>
        <source>The file was read.</source>
        <extracomment>Told to a screen reader after Read has read the file.</extracomment>
        <translation>הקובץ נקרא.</translation>
    </message>
    <message>
        <source>Merge Changes from the Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for taking in the changes another program had saved, when Save merged them.</extracomment>
        <translation>מיזוג השינויים מקובץ ההגדרות</translation>
    </message>
    <message>
        <source>Read Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for Read.</extracomment>
        <translation>טעינת קובץ ההגדרות</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileChoice</name>
    <message>
        <source>Open Settings File…</source>
        <translation>פתיחת קובץ הגדרות…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As…</source>
        <translation>שמירת ההגדרות בשם…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Recent Settings Files</source>
        <translation>קובצי הגדרות אחרונים</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>שמירת ההגדרות בשם</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>פתיחת קובץ הגדרות</translation>
    </message>
    <message>
        <source>Settings files (*.dat)</source>
        <extracomment>The file dialog&apos;s filters: keep &quot;(*.dat)&quot; and &quot;(*)&quot; as they are.</extracomment>
        <translation>קובצי הגדרות (*.dat)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileNotice</name>
    <message>
        <source>Until it is read, the window counts with Saturday and Sunday off and no holidays.</source>
        <translation>עד שהקובץ ייטען, החלון סופר עם שבת וראשון חופשיים וללא חגים.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Button of the notice about the settings file at the bottom of the window: takes the notice away.</extracomment>
        <translation>הסתרה</translation>
    </message>
    <message>
        <source>Settings file notice</source>
        <extracomment>What a screen reader calls the notice about the settings file at the bottom of the window.</extracomment>
        <translation>הודעה על קובץ ההגדרות</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsUndoActions</name>
    <message>
        <source>Undo</source>
        <extracomment>The menu entry while there is nothing to undo; with a change to undo it reads &quot;Undo %1&quot;.</extracomment>
        <translation>ביטול</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>The menu entry while there is nothing to redo; with a change to redo it reads &quot;Redo %1&quot;.</extracomment>
        <translation>ביצוע מחדש</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The menu entry that undoes a change, %1 its name: &quot;Undo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>ביטול: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The menu entry that does an undone change again, %1 its name: &quot;Redo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>ביצוע מחדש: %1</translation>
    </message>
</context>
<context>
    <name>daytab::StandardButtons</name>
    <message>
        <source>Save</source>
        <extracomment>A box&apos;s button that writes the settings file, as the window&apos;s Save button does: use the same word as that button.</extracomment>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>A box&apos;s button that lets the unsaved changes go: &quot;Don&apos;t Save&quot;.</extracomment>
        <translation>לא לשמור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A box&apos;s button that closes it and changes nothing.</extracomment>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionActions</name>
    <message>
        <source>Subscribe to Calendar</source>
        <translation>הרשמה ללוח שנה</translation>
    </message>
    <message>
        <source>The address of the published calendar (https://, http:// or webcal://):</source>
        <translation>כתובת לוח השנה המפורסם (‏https://‏, http://‏ או webcal://‏):</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 אינה כתובת של לוח שנה: יש לתת כתובת שמתחילה ב־https://‏, http://‏ או webcal://‏.</translation>
    </message>
    <message>
        <source>The calendar was fetched but could not be shown: %1</source>
        <translation>לוח השנה הובא אך לא ניתן היה להציג אותו: %1</translation>
    </message>
    <message numerus="yes">
        <source>Subscribed to %1: %Ln days.</source>
        <extracomment>Told once a subscription is stored: its name and how many days it gives.</extracomment>
        <translation>
            <numerusform>נרשמת ל־%1: יום אחד.</numerusform>
            <numerusform>נרשמת ל־%1: %Ln ימים.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no keyring to keep the calendar&apos;s password in: it is asked for again when the program starts next.</source>
        <translation>אין מחזיק מפתחות לשמירת הסיסמה של לוח השנה: היא תתבקש שוב בהפעלה הבאה של התוכנית.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionFetch</name>
    <message numerus="yes">
        <source>The server took longer than %Ln seconds to send the calendar.</source>
        <translation>
            <numerusform>השרת שלח את לוח השנה יותר משנייה אחת.</numerusform>
            <numerusform>השרת שלח את לוח השנה יותר מ־%Ln שניות.</numerusform>
        </translation>
    </message>
    <message>
        <source>The calendar is larger than %1 MB.</source>
        <translation>לוח השנה גדול מ־%1 MB.</translation>
    </message>
    <message>
        <source>The server sent the request on more than %1 times.</source>
        <translation>השרת העביר את הבקשה הלאה יותר מ־%1 פעמים.</translation>
    </message>
    <message>
        <source>The server sent the request on from a secure address (https) to an insecure one (%1), which is not followed.</source>
        <translation>השרת העביר את הבקשה מכתובת מאובטחת (https) לכתובת לא מאובטחת (%1), וההעברה הזו אינה מבוצעת.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is no web address.</source>
        <translation>השרת העביר את הבקשה אל %1, שאינה כתובת אינטרנט.</translation>
    </message>
    <message>
        <source>The fetch was stopped.</source>
        <translation>ההבאה הופסקה.</translation>
    </message>
    <message numerus="yes">
        <source>The server sent nothing for %Ln seconds.</source>
        <translation>
            <numerusform>השרת לא שלח דבר במשך שנייה אחת.</numerusform>
            <numerusform>השרת לא שלח דבר במשך %Ln שניות.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>השרת ענה: %1 %2.</translation>
    </message>
    <message>
        <source>The calendar could not be fetched: %1</source>
        <translation>לא ניתן היה להביא את לוח השנה: %1</translation>
    </message>
    <message>
        <source>The server answered %1 instead of sending the calendar.</source>
        <translation>השרת ענה %1 במקום לשלוח את לוח השנה.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionPasswordDialog</name>
    <message>
        <source>Calendar Password</source>
        <translation>סיסמת לוח השנה</translation>
    </message>
    <message>
        <source>The server of the calendar %1 asks for a user name and password. The password is kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>השרת של לוח השנה %1 מבקש שם משתמש וסיסמה. הסיסמה נשמרת במחזיק המפתחות של שולחן העבודה, ולעולם לא בקובץ ההגדרות.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;שם משתמש:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;סיסמה:</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionText</name>
    <message>
        <source>The calendar %1 could not be refreshed; its last good copy is kept and it will be tried again later.
%2</source>
        <translation>לא ניתן היה לרענן את לוח השנה %1; העותק התקין האחרון שלו נשמר, וננסה שוב מאוחר יותר.
%2</translation>
    </message>
    <message>
        <source>The calendar %1 could not be fetched.
%2</source>
        <translation>לא ניתן היה להביא את לוח השנה %1.
%2</translation>
    </message>
    <message>
        <source>The server asks for a user name and password.</source>
        <translation>השרת מבקש שם משתמש וסיסמה.</translation>
    </message>
    <message>
        <source>The calendar %1 is no longer published (the server answered 410 Gone). The subscription ends, and its days no longer count.</source>
        <translation>לוח השנה %1 אינו מתפרסם עוד (השרת ענה 410 Gone). המינוי מסתיים, וימיו אינם נספרים עוד.</translation>
    </message>
    <message>
        <source>The server answered 304 Not Modified to a first fetch.</source>
        <translation>השרת ענה 304 Not Modified להבאה ראשונה.</translation>
    </message>
    <message>
        <source>The calendar %1 has not changed.</source>
        <translation>לוח השנה %1 לא השתנה.</translation>
    </message>
    <message>
        <source>The new copy gives %1 days where the last good one gave %2: it is taken for a broken calendar.</source>
        <translation>העותק החדש נותן %1 ימים במקום %2 שנתן העותק התקין האחרון: הוא נחשב ללוח שנה פגום.</translation>
    </message>
    <message numerus="yes">
        <source>The calendar %1 gives %Ln days (%2).</source>
        <translation>
            <numerusform>לוח השנה %1 נותן יום אחד (%2).</numerusform>
            <numerusform>לוח השנה %1 נותן %Ln ימים (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daytab::WeekText</name>
    <message>
        <source>W</source>
        <extracomment>Over the column of ISO week numbers beside the month&apos;s rows: the locale&apos;s usual abbreviation of &quot;week&quot; (&quot;KW&quot; in German), in at most about 22 pixels.</extracomment>
        <translation>שבוע</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>An ISO week number in words, in tooltips and for screen readers: &quot;Week 13&quot;.</extracomment>
        <translation>שבוע %1</translation>
    </message>
</context>
<context>
    <name>daytab::Weekdays</name>
    <message>
        <source>Sunday</source>
        <translation>יום ראשון</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>א׳</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>יום שני</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>ב׳</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>יום שלישי</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ג׳</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>יום רביעי</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ד׳</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>יום חמישי</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>ה׳</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>יום שישי</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ו׳</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>שבת</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>ש׳</translation>
    </message>
</context>
<context>
    <name>daytab::WindowAnnouncements</name>
    <message>
        <source>Resulting date: %1</source>
        <extracomment>What a screen reader is told when the calculator gives an answer: the date in the answer box (&quot;Resulting date: 1/4/2027&quot;).</extracomment>
        <translation>תאריך התוצאה: %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <extracomment>Told to a screen reader when the title gets its mark &quot;*&quot;: the window shows settings that are not saved.</extracomment>
        <translation>יש שינויים שלא נשמרו</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>אין שינויים שלא נשמרו</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDatesPane</name>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Button of the working days&apos; page of the holiday list: takes the selected dates off the list of working days. &quot;&amp;&quot; goes before the letter that Alt presses it with.</extracomment>
        <translation>הס&amp;רה</translation>
    </message>
    <message>
        <source>Working days</source>
        <extracomment>The table of the user&apos;s working dates, for a screen reader.</extracomment>
        <translation>ימי עבודה</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the working days&apos; table: the date, its weekday, and what the day would be if it were not worked (a weekend day, or the public holiday&apos;s name).</extracomment>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>יום</translation>
    </message>
    <message>
        <source>Worked instead of</source>
        <translation>עובדים במקום</translation>
    </message>
    <message>
        <source>weekend day</source>
        <extracomment>In the working days&apos; table: the date would be a weekend day.</extracomment>
        <translation>סוף שבוע</translation>
    </message>
    <message>
        <source>(listed as a holiday: not worked)</source>
        <extracomment>In the working days&apos; table: the date is on the holiday list, which wins, so it is not worked.</extracomment>
        <translation>(ברשימת החגים: לא עובדים)</translation>
    </message>
    <message>
        <source>%1 of %2 working days listed</source>
        <extracomment>Above the working days&apos; table: how many working days are listed and how many the list holds, as in &quot;2 of 100 working days listed&quot;.</extracomment>
        <translation>ימי עבודה ברשימה: %1 מתוך %2</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDayText</name>
    <message>
        <source>working day (make-up day, %1)</source>
        <extracomment>A weekend date that the region&apos;s government made a working day in exchange for a day off elsewhere, with the region&apos;s code, as in &quot;working day (make-up day, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>יום עבודה (יום עבודה חלופי, %1)</translation>
    </message>
    <message>
        <source>working day (%1 worked, public holiday, %2)</source>
        <extracomment>A public holiday of the region that the user works: the holiday&apos;s name and the region&apos;s code, as in &quot;working day (Spring Festival worked, public holiday, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>יום עבודה (עובדים ב%1, חג רשמי, %2)</translation>
    </message>
    <message>
        <source>working day (worked weekend day)</source>
        <extracomment>A weekend date that the user made a working day. Lower case: it follows a date.</extracomment>
        <translation>יום עבודה (עובדים בסוף השבוע)</translation>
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
            <numerusform>יום עבודה אחד</numerusform>
            <numerusform>%Ln ימי עבודה</numerusform>
        </translation>
    </message>
    <message>
        <source>after %1 up to %2</source>
        <extracomment>The second line of the count: which days were counted, as the command line&apos;s --count counts them: those after the first date, up to and including the second.</extracomment>
        <translation>אחרי %1 ועד %2</translation>
    </message>
</context>
</TS>
