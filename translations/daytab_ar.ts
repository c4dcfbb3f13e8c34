<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>CountWorkingDaysDialog</name>
    <message>
        <source>Count Working Days</source>
        <extracomment>Title of the dialog that counts the working days between two dates.</extracomment>
        <translation>عدّ أيام العمل</translation>
    </message>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days in the dialog.</extracomment>
        <translation>أيام العمل المعدودة</translation>
    </message>
    <message>
        <source>C&amp;ount</source>
        <extracomment>Button of the dialog: counts the working days between the two dates.</extracomment>
        <translation>&amp;عدّ</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <extracomment>The first of the two dates to count between; &amp; marks the key (Alt+F).</extracomment>
        <translation>&amp;من:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <extracomment>The second of the two dates to count between; &amp; marks the key (Alt+T).</extracomment>
        <translation>&amp;إلى:</translation>
    </message>
</context>
<context>
    <name>MonthViewAccessible</name>
    <message>
        <source>No date</source>
        <extracomment>What a screen reader says for an empty cell of the month view.</extracomment>
        <translation>لا تاريخ</translation>
    </message>
    <message>
        <source>non-working day</source>
        <extracomment>What a screen reader says after a weekday&apos;s name or a date: whether it is a working day. Lower case, as it follows the name.</extracomment>
        <translation>يوم عطلة</translation>
    </message>
    <message>
        <source>working day</source>
        <translation>يوم عمل</translation>
    </message>
    <message>
        <source>working day, other month</source>
        <translation>يوم عمل، شهر آخر</translation>
    </message>
    <message>
        <source>non-working day, other month</source>
        <translation>يوم عطلة، شهر آخر</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>What a screen reader says of a holiday with a name, after its date: %1 whether it is a working day, %2 the name (&quot;non-working day; Christmas Day&quot;, &quot;non-working day; Easter Monday (public holiday, DE-BY)&quot;).</extracomment>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader is told of a day just marked: its date (or weekday) and its description, &quot;Friday, January 1, 2027: non-working day&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, today</source>
        <extracomment>What a screen reader says of today&apos;s cell after its description: &quot;working day, today&quot;. Lower case, as it follows the description.</extracomment>
        <translation>%1، اليوم</translation>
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
        <translation>هذا ليس تاريخًا. اكتب تاريخًا مثل %1.</translation>
    </message>
    <message>
        <source>The number of working days must lie from %1 to %2.</source>
        <translation>يجب أن يكون عدد أيام العمل بين %1 و%2.</translation>
    </message>
</context>
<context>
    <name>daytab::CommandLine</name>
    <message>
        <source>Print the date N working days after each DATE, or after each date read from standard input, one a line, when no DATE is given.</source>
        <translation>اطبع التاريخ الواقع بعد N يوم عمل من كل DATE، أو من كل تاريخ يُقرأ من الدخل القياسي إن لم يُعطَ DATE، تاريخًا في كل سطر.</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The name of --add&apos;s and --subtract&apos;s value in --help: a count of working days.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Print the number of working days after FROM up to and including TO (negative when TO lies before FROM).</source>
        <translation>اطبع عدد أيام العمل بعد FROM حتى TO بما فيه (سالبًا إن وقع TO قبل FROM).</translation>
    </message>
    <message>
        <source>Read the weekend days and holidays from FILE instead of the file the window&apos;s Read reads.</source>
        <translation>اقرأ أيام العطلة الأسبوعية والعطلات من FILE بدلًا من الملف الذي يحمّله زر «تحميل» في النافذة.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of an option&apos;s value in --help: a file&apos;s name.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Print dates in the locale&apos;s short form instead of YYYY-MM-DD.</source>
        <translation>اطبع التواريخ بالصيغة القصيرة للإعدادات المحلية بدلًا من YYYY-MM-DD.</translation>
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
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 is not a date; give it as YYYY-MM-DD or in your locale&apos;s short form, such as %2.</source>
        <translation>%1 ليس تاريخًا؛ أعطه بالصيغة YYYY-MM-DD أو بالصيغة القصيرة لإعداداتك المحلية، مثل %2.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>جرّب «%1 --help» لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file.</source>
        <translation>يحتاج --settings إلى اسم ملف.</translation>
    </message>
    <message numerus="yes">
        <source>--count needs two dates, FROM and TO, not %Ln.</source>
        <translation>
            <numerusform>يحتاج --count إلى تاريخين، FROM وTO، ولم يُعطَ أي تاريخ.</numerusform>
            <numerusform>يحتاج --count إلى تاريخين، FROM وTO، لا إلى تاريخ واحد.</numerusform>
            <numerusform>يحتاج --count إلى تاريخين، FROM وTO، لا إلى تاريخين.</numerusform>
            <numerusform>يحتاج --count إلى تاريخين، FROM وTO، لا إلى %Ln تواريخ.</numerusform>
            <numerusform>يحتاج --count إلى تاريخين، FROM وTO، لا إلى %Ln تاريخًا.</numerusform>
            <numerusform>يحتاج --count إلى تاريخين، FROM وTO، لا إلى %Ln تاريخ.</numerusform>
        </translation>
    </message>
    <message>
        <source>The count %1 is not a number from -32768 to 32767.</source>
        <translation>القيمة %1 ليست عددًا من ‎-32768 إلى 32767.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and no holidays.</source>
        <translation>لا يوجد ملف إعدادات %1؛ يجري العدّ بعطلة السبت والأحد ومن دون عطلات.</translation>
    </message>
    <message>
        <source>Cannot write the answers to standard output.</source>
        <translation>تعذّرت كتابة الأجوبة إلى الخرج القياسي.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>A line of standard input, by its number, and what is wrong with it.</extracomment>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>Add the holidays of the iCalendar file FILE to the settings file, as the window&apos;s Save writes it.</source>
        <translation>أضف عطلات ملف iCalendar المسمّى FILE إلى ملف الإعدادات، كما يكتبه «حفظ» في النافذة.</translation>
    </message>
    <message>
        <source>A-B</source>
        <extracomment>The name of --years&apos; value in --help: two years, the first and the last.</extracomment>
        <translation>A-B</translation>
    </message>
    <message>
        <source>Write the holidays of the settings file to the iCalendar file FILE.</source>
        <translation>اكتب عطلات ملف الإعدادات في ملف iCalendar المسمّى FILE.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off and no holidays.</source>
        <translation>لا يوجد ملف إعدادات %1؛ سيُبدأ بعطلة السبت والأحد ومن دون عطلات.</translation>
    </message>
    <message>
        <source>Print the date N working days before each DATE, or before each date read from standard input, one a line, when no DATE is given.</source>
        <translation>اطبع التاريخ الذي يسبق كل DATE بعدد N من أيام العمل، أو الذي يسبق كل تاريخ يُقرأ من الدخل القياسي، تاريخًا في كل سطر، إن لم يُعطَ أي DATE.</translation>
    </message>
    <message>
        <source>The start dates for --add and --subtract, or FROM and TO for --count.</source>
        <translation>تواريخ البدء لـ --add و--subtract، أو FROM وTO لـ --count.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>أُعطي %1 أكثر من مرة.</translation>
    </message>
    <message>
        <source>%1 needs the name of one file.</source>
        <translation>يحتاج %1 إلى اسم ملف واحد.</translation>
    </message>
    <message>
        <source>%1 takes no dates: %2.</source>
        <translation>لا يقبل %1 تواريخ: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together. Only one of %3 can be given.</source>
        <translation>لا يمكن استخدام %1 و%2 معًا. يمكن إعطاء خيار واحد فقط من %3.</translation>
    </message>
    <message>
        <source>%1 belongs to no option. Give --add N or --count FROM TO before the dates, or --import FILE or --export FILE.</source>
        <translation>%1 لا ينتمي إلى أي خيار. أعطِ --add N أو --count FROM TO قبل التواريخ، أو --import FILE أو --export FILE.</translation>
    </message>
    <message>
        <source>%1 is no option. A date that starts with &quot;-&quot; must follow &quot;--&quot;, as in: %2 --add 5 -- %3</source>
        <translation>%1 ليس خيارًا. التاريخ الذي يبدأ بـ «-» يجب أن يأتي بعد «--»، هكذا: %2 --add 5 -- %3</translation>
    </message>
    <message>
        <source>line %1 is too long: a line may hold at most %2 bytes.</source>
        <translation>السطر %1 طويل جدًا: يتسع السطر لـ %2 بايت على الأكثر.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --add counts forward, from the first working day on or after each date. To count back, use --subtract.</source>
        <translation>يُعدّ العدد %1 صفرًا: يعدّ --add إلى الأمام، من أول يوم عمل في كل تاريخ أو بعده. للعدّ إلى الوراء استخدم --subtract.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --subtract counts back, from the last working day on or before each date. To count forward, use --add.</source>
        <translation>يُعدّ العدد %1 صفرًا: يعدّ --subtract إلى الوراء، من آخر يوم عمل في كل تاريخ أو قبله. للعدّ إلى الأمام استخدم --add.</translation>
    </message>
    <message>
        <source>The date that lies N working days after each DATE, one a line.  A DATE on a weekend day or a holiday counts from the first working day after it; a count of 0 or less answers with that working day.  N is read as the window&apos;s count box reads it (the number at its start, a fraction cut off) and must lie from -32768 to 32767.</source>
        <translation>التاريخ الواقع بعد N يوم عمل من كل DATE، تاريخًا في كل سطر.  يُعدّ DATE الواقع في عطلة أسبوعية أو عطلة من أول يوم عمل بعده؛ والعدد 0 أو أقل يعطي يوم العمل ذاك.  يُقرأ N كما يقرؤه مربع العدد في النافذة (الرقم في بدايته، مع حذف الكسر) ويجب أن يقع بين -32768 و 32767.</translation>
    </message>
    <message>
        <source>The date that lies N working days before each DATE, the mirror of --add: a DATE on a weekend day or a holiday counts from the last working day before it.</source>
        <translation>التاريخ الذي يسبق كل DATE بعدد N من أيام العمل، عكس --add: إذا وقع DATE في عطلة نهاية الأسبوع أو في عطلة رسمية يبدأ العدّ من آخر يوم عمل قبله.</translation>
    </message>
    <message>
        <source>Writes the holidays as an iCalendar file, one whole-day event each.</source>
        <translation>يكتب العطلات في ملف iCalendar، حدثًا ليوم كامل لكل عطلة.</translation>
    </message>
    <message>
        <source>The number of working days after FROM up to and including TO; FROM itself is never counted.  Spreadsheet NETWORKDAYS counts FROM as well, and numpy&apos;s busday_count counts FROM but not TO, so their numbers can differ from this one by one.</source>
        <translation>عدد أيام العمل بعد FROM حتى TO بما فيه؛ ولا يُعدّ FROM نفسه أبدًا.  تعدّ دالة NETWORKDAYS في جداول البيانات FROM أيضًا، وتعدّ busday_count في numpy اليوم FROM دون TO، لذا قد تختلف أرقامها عن هذا الرقم بواحد.</translation>
    </message>
    <message>
        <source>Answers the working-day calculator in the terminal, with the weekend days and holidays of the settings file.</source>
        <translation>يجيب في الطرفية عن سؤال حاسبة أيام العمل، بأيام العطلة الأسبوعية والعطلات الموجودة في ملف الإعدادات.</translation>
    </message>
    <message>
        <source>Dates are read as YYYY-MM-DD or in any form the window&apos;s start box reads in your locale.</source>
        <translation>تُقرأ التواريخ بالصيغة YYYY-MM-DD أو بأي صيغة يقرؤها مربع تاريخ البدء في النافذة حسب إعداداتك المحلية.</translation>
    </message>
    <message>
        <source>A date that starts with &quot;-&quot; goes after &quot;--&quot;.</source>
        <translation>التاريخ الذي يبدأ بـ «-» يأتي بعد «--».</translation>
    </message>
    <message>
        <source>Without DATE, --add and --subtract read the dates from standard input and write one line for each line read: the answer, or an empty line when there is none, with the reason and the line&apos;s number on standard error.</source>
        <translation>من دون DATE يقرأ --add و--subtract التواريخ من الدخل القياسي ويكتبان سطرًا لكل سطر مقروء: الجواب، أو سطرًا فارغًا إن لم يوجد جواب، مع السبب ورقم السطر في الخطأ القياسي.</translation>
    </message>
    <message>
        <source>Without --settings the program reads the file the window&apos;s Read reads; when there is none it counts with Saturday and Sunday off and no holidays, and says so on standard error.</source>
        <translation>من دون --settings يقرأ البرنامج الملف الذي يحمّله زر «تحميل» في النافذة؛ وإن لم يوجد، يعدّ مع عطلة السبت والأحد وبلا عطلات، ويذكر ذلك في الخطأ القياسي.</translation>
    </message>
    <message>
        <source>Without options the program opens its window; given only the name of an .ics file, it opens the window and imports the file&apos;s holidays there.</source>
        <translation>من دون خيارات يفتح البرنامج نافذته؛ وإذا أُعطي اسم ملف .ics وحده، يفتح النافذة ويستورد فيها عطلات الملف.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every question was answered, 1 when the settings file cannot be read or a line of standard input got no answer, 2 for a wrong use of the options.</source>
        <translation>حالة الخروج: 0 إذا أُجيب عن كل سؤال، و1 إذا تعذّرت قراءة ملف الإعدادات أو بقي سطر من الدخل القياسي بلا جواب، و2 عند استخدام الخيارات استخدامًا خاطئًا.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie before %2.</source>
        <translation>لا جواب لـ%1: فالنتيجة تقع قبل %2.</translation>
    </message>
    <message>
        <source>Adds the holidays of an iCalendar file to the settings file, all of them or none, and says how many were added, already listed or skipped.  Only the days in the years A to B count, or in this year and the next, of single events and repeating ones alike; the days outside are counted apart.  --years all takes every year the file&apos;s dates reach, a repeating event without an end up to 2050.  Properties that carry no dates and cannot be read (such as an empty DESCRIPTION) are left out and counted; a damaged date refuses the file and names its line.</source>
        <translation>يضيف عطلات ملف iCalendar إلى ملف الإعدادات، كلها أو لا شيء منها، ويذكر كم منها أُضيف، وكم كان مدرجًا من قبل، وكم تُخطّي.  لا تُحسب إلا أيام السنوات من A إلى B، أو هذه السنة والتي تليها، للأحداث المفردة والمتكررة على السواء؛ وتُعدّ الأيام خارجها على حدة.  تأخذ --years all كل سنة تبلغها تواريخ الملف، والحدث المتكرر بلا نهاية حتى 2050.  الخصائص التي لا تحمل تواريخ ولا يمكن قراءتها (مثل DESCRIPTION فارغ) تُترك وتُعدّ؛ أما التاريخ التالف فيُرفض الملف بسببه ويُذكر سطره.</translation>
    </message>
    <message>
        <source>The years %1 are in the wrong order: give the first year first, as in %2-%3.</source>
        <translation>السنتان %1 بترتيب خاطئ: اكتب السنة الأولى أولًا، هكذا: %2-%3.</translation>
    </message>
    <message>
        <source>It has no entry %1: it is not this program&apos;s window library.</source>
        <translation>لا تحوي نقطة الدخول %1: ليست مكتبة نافذة هذا البرنامج.</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 could not be loaded.
%2</source>
        <translation>تعذّر فتح النافذة: تعذّر تحميل مكتبتها %1.
%2</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 is missing. It was looked for as %2. Install the program again, or copy the library beside the program.</source>
        <translation>تعذّر فتح النافذة: مكتبتها %1 مفقودة. بُحث عنها في %2. أعد تثبيت البرنامج، أو انسخ المكتبة بجانب البرنامج.</translation>
    </message>
    <message>
        <source>%1 lies outside the calendar, which runs from %2 to %3.</source>
        <translation>%1 خارج نطاق التقويم، الذي يمتد من %2 إلى %3.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie after %2.</source>
        <translation>لا جواب لـ%1: فالنتيجة تقع بعد %2.</translation>
    </message>
    <message>
        <source>Count the public holidays of the region CODE (such as DE-BY) instead of the settings file&apos;s region; none counts none.</source>
        <translation>احسب العطلات الرسمية للمنطقة CODE (مثل DE-BY) بدلاً من منطقة ملف الإعدادات؛ وnone لا يحسب أياً منها.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Write the region CODE into the settings file, as the window&apos;s Save writes it; none removes it.</source>
        <translation>اكتب المنطقة CODE في ملف الإعدادات كما يكتبها زر «حفظ» في النافذة؛ وnone يزيلها.</translation>
    </message>
    <message>
        <source>List the regions whose public holidays are built in: the code, the name and the years with data.</source>
        <translation>اسرد المناطق المضمّنة عطلاتها الرسمية: الرمز والاسم والسنوات التي لها بيانات.</translation>
    </message>
    <message>
        <source>--region does not go with %1.</source>
        <translation>لا يُستخدم --region مع %1.</translation>
    </message>
    <message>
        <source>There are no public holidays for the region %1; give a code that --regions lists, such as DE-BY, or none.</source>
        <translation>لا توجد عطلات رسمية للمنطقة %1؛ أعطِ رمزاً يسرده --regions، مثل DE-BY، أو none.</translation>
    </message>
    <message>
        <source>%1 is not a date: %2 is a %3, not a %4.</source>
        <translation>%1 ليس تاريخًا: %2 يوافق %3 وليس %4.</translation>
    </message>
    <message>
        <source>Remove the holidays before DATE from the settings file, as the window&apos;s Save writes it, and say how many were removed.</source>
        <translation>احذف العطلات السابقة لـ DATE من ملف الإعدادات، كما يكتبه زر الحفظ في النافذة، واذكر عدد ما حُذف.</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Removes every holiday before DATE, saves the settings file and says how many were removed.</source>
        <translation>يحذف كل العطلات السابقة لـ DATE، ويحفظ ملف الإعدادات، ويذكر عدد ما حُذف.</translation>
    </message>
    <message>
        <source>--import names each date it adds after the SUMMARY of its events (a date already listed keeps its own name) and then lists the dates added as --list does; --export writes each holiday&apos;s name as its event&apos;s SUMMARY.</source>
        <translation>يسمّي --import كل تاريخ يضيفه باسم SUMMARY أحداثه (ويحتفظ التاريخ المُدرج من قبل باسمه)، ثم يسرد التواريخ المضافة كما يفعل --list؛ ويكتب --export اسم كل عطلة على أنه SUMMARY حدثها.</translation>
    </message>
    <message>
        <source>Nothing to do: give --add N or --count FROM TO, --import FILE or --export FILE, --list or --remove-before DATE.</source>
        <translation>لا شيء لفعله: أعطِ --add N أو --count FROM TO، أو --import FILE أو --export FILE، أو --list أو --remove-before DATE.</translation>
    </message>
    <message>
        <source>Holidays removed: %1, still listed: %2</source>
        <translation>العطلات المحذوفة: %1، والباقية في القائمة: %2</translation>
    </message>
    <message>
        <source>Print the holidays of the settings file, one a line: the date as YYYY-MM-DD, a tab, the weekday in English, a tab and the name; then the working days, each with a fourth field &quot;working&quot;.</source>
        <translation>اطبع عطلات ملف الإعدادات، واحدة في كل سطر: التاريخ بصيغة YYYY-MM-DD، ثم علامة جدولة، ثم اسم اليوم بالإنجليزية، ثم علامة جدولة، ثم الاسم؛ وبعدها أيام العمل، لكلٍّ منها حقل رابع «working».</translation>
    </message>
    <message>
        <source>Make DATE a working day in the settings file, as the window&apos;s Working Day does: a weekend date or a public holiday becomes a working date.</source>
        <translation>اجعل DATE يوم عمل في ملف الإعدادات، كما يفعل زر «يوم عمل» في النافذة: يصبح يوم عطلة نهاية الأسبوع أو العطلة الرسمية يوم عمل.</translation>
    </message>
    <message>
        <source>Make DATE a non-working day in the settings file, as the window&apos;s Non-Working Day does: a working date is taken off its list.</source>
        <translation>اجعل DATE يوم عطلة في ملف الإعدادات، كما يفعل زر «يوم عطلة» في النافذة: يُحذف يوم العمل من قائمته.</translation>
    </message>
    <message>
        <source>Prints the holidays, one a line: YYYY-MM-DD, a tab, the weekday in English, a tab and the holiday&apos;s name (empty when it has none).  Prints nothing when there are none.  The working days (weekend dates and public holidays that are worked) follow on lines of their own with a fourth field, &quot;working&quot;: 2026-02-14, Saturday, the name (&quot;Make-up day (CN)&quot; for a region&apos;s, empty for your own) and &quot;working&quot;, separated by tabs.</source>
        <translation>يطبع العطلات، واحدة في كل سطر: YYYY-MM-DD، ثم علامة جدولة، ثم اسم اليوم بالإنجليزية، ثم علامة جدولة، ثم اسم العطلة (فارغ إن لم يكن لها اسم).  لا يطبع شيئًا إن لم تكن هناك عطلات.  تليها أيام العمل (أيام عطلة نهاية الأسبوع والعطلات الرسمية التي يُعمل فيها) في أسطر خاصة بها مع حقل رابع «working»: 2026-02-14، ثم Saturday، ثم الاسم («Make-up day (CN)» لأيام المنطقة، وفارغ لأيامك)، ثم «working»، تفصل بينها علامات جدولة.</translation>
    </message>
    <message>
        <source>--work makes DATE a working day, as the window&apos;s Working Day does: a weekend date or a public holiday of the region becomes a working date, which --add, --subtract and --count then count; a holiday on DATE is taken off the list.  --no-work undoes it, as Non-Working Day does: a working date is taken off its list, and any other working day becomes a holiday.  Both save the settings file and say what DATE now is.</source>
        <translation>يجعل ‎--work التاريخ DATE يوم عمل، كما يفعل «يوم عمل» في النافذة: يصبح يوم عطلة نهاية الأسبوع أو العطلة الرسمية للمنطقة يوم عمل تحسبه ‎--add و‎--subtract و‎--count بعد ذلك؛ وتُحذف من القائمة أي عطلة في DATE.  ويتراجع ‎--no-work عن ذلك كما يفعل «يوم عطلة»: يُحذف يوم العمل من قائمته، وأي يوم عمل آخر يصبح عطلة.  كلاهما يحفظ ملف الإعدادات ويذكر ما أصبح عليه DATE.</translation>
    </message>
    <message>
        <source>Cannot add more working days: the list holds %1 already. Remove some with --no-work first.</source>
        <translation>لا يمكن إضافة المزيد من أيام العمل: القائمة تحتوي على %1 منها بالفعل. احذف بعضها أولًا باستخدام ‎--no-work.</translation>
    </message>
    <message>
        <source>Cannot add more holidays: the list holds %1 already. Remove some with --remove-before first.</source>
        <translation>لا يمكن إضافة المزيد من العطلات: القائمة تحتوي على %1 منها بالفعل. احذف بعضها أولًا باستخدام ‎--remove-before.</translation>
    </message>
    <message>
        <source>%1 is a working day.</source>
        <translation>%1 يوم عمل.</translation>
    </message>
    <message>
        <source>%1 is a non-working day.</source>
        <translation>%1 يوم عطلة.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s bank holidays too.</source>
        <translation>مع --region أو --set-region: احسب أيضاً عطلات البنوك في المنطقة.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s optional days off too.</source>
        <translation>مع --region أو --set-region: احسب أيضاً أيام العطلة الاختيارية في المنطقة.</translation>
    </message>
    <message>
        <source>With a region, --add, --subtract and --count count its public holidays too, and warn when an answer lies outside the years with data or in years whose holidays are only estimated.  --list and --export give its public holidays after the list, in the years A to B or in this year and the next, each name followed by the code in brackets.  --bank-holidays and --optional-days count its bank holidays and optional days off too.</source>
        <translation>مع منطقة، يحسب --add و--subtract و--count عطلاتها الرسمية أيضاً، ويحذّر حين تقع إجابة خارج السنوات التي لها بيانات أو في سنوات عطلاتها تقديرية فقط.  ويعطي --list و--export عطلاتها الرسمية بعد القائمة، في السنوات من A إلى B أو في هذه السنة والتالية، وبعد كل اسم الرمز بين قوسين.  ويحسب --bank-holidays و--optional-days عطلات البنوك وأيام العطلة الاختيارية فيها أيضاً.</translation>
    </message>
    <message>
        <source>Lists the regions whose public holidays are built in, from date-holidays and chinese-days: the ISO code, the name and the years with data, one a line, and for a region whose later years are estimated, the last year with official data.</source>
        <translation>يسرد المناطق المضمّنة عطلاتها الرسمية، المأخوذة من date-holidays وchinese-days: رمز ISO والاسم والسنوات التي لها بيانات، منطقة في كل سطر، ولمنطقة سنواتها الأخيرة تقديرية آخرَ سنة لها بيانات رسمية.</translation>
    </message>
    <message>
        <source>Writes the region into the settings file: its public holidays then count as non-working days, as a region chosen in the window does; with --bank-holidays or --optional-days, those days too.  --set-region none removes it.  --region CODE uses a region for one run, in place of the file&apos;s.</source>
        <translation>يكتب المنطقة في ملف الإعدادات: فتُحسب عطلاتها الرسمية بعد ذلك أيامَ عطلة، كما في منطقة تُختار في النافذة؛ ومع --bank-holidays أو --optional-days تُحسب تلك الأيام أيضاً.  --set-region none يزيلها.  --region CODE يستخدم منطقة لتشغيل واحد بدلاً من منطقة الملف.</translation>
    </message>
    <message>
        <source>%1 goes with --region or --set-region.</source>
        <translation>%1 يُستخدم مع --region أو --set-region.</translation>
    </message>
    <message>
        <source>%1 needs a region, not none.</source>
        <translation>%1 يحتاج إلى منطقة، لا none.</translation>
    </message>
    <message>
        <source>With --import: take the dates of the years A to B instead of this year and the next; a single year A takes that year alone; &quot;all&quot; takes every year the file&apos;s dates reach.</source>
        <translation>مع --import: خذ تواريخ السنوات من A إلى B بدلًا من هذه السنة والتي تليها؛ وسنة واحدة A تأخذ تلك السنة وحدها؛ و«all» تأخذ كل سنة تبلغها تواريخ الملف.</translation>
    </message>
    <message>
        <source>There is no calendar file &quot;%1&quot;.</source>
        <translation>لا يوجد ملف تقويم «%1».</translation>
    </message>
    <message>
        <source>The calendar file &quot;%1&quot; cannot be read.</source>
        <translation>تتعذر قراءة ملف التقويم «%1».</translation>
    </message>
    <message>
        <source>The years %1 are neither one year nor two years from 1 to 9999, such as 2027 or 2027-2028.</source>
        <translation>%1 ليست سنة واحدة ولا سنتين من 1 إلى 9999، مثل 2027 أو 2027-2028.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>لا يوجد ملف إعدادات %1؛ يجري العدّ بعطلة السبت والأحد والعطلات الرسمية في %2.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off, an empty holiday list and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>لا يوجد ملف إعدادات %1؛ البدء بعطلة السبت والأحد وقائمة عطلات فارغة والعطلات الرسمية في %2.</translation>
    </message>
    <message>
        <source>Subscribe to the calendar published at URL (https://, http:// or webcal://): fetch it, keep its days in the settings file and count them besides the holiday list.</source>
        <translation>الاشتراك في التقويم المنشور على URL (‏https://‏ أو http://‏ أو webcal://‏): جلبه والاحتفاظ بأيامه في ملف الإعدادات وعدّها إلى جانب قائمة العطل.</translation>
    </message>
    <message>
        <source>URL</source>
        <extracomment>The name of an option&apos;s value in --help: a web address.</extracomment>
        <translation>URL</translation>
    </message>
    <message>
        <source>List the subscribed calendars: the address, the name, the days kept, the last good fetch and the next one due.</source>
        <translation>سرد التقويمات المشترك فيها: العنوان والاسم والأيام المحفوظة وآخر جلب ناجح وموعد الجلب التالي.</translation>
    </message>
    <message>
        <source>Fetch every subscribed calendar now and keep the new copies.</source>
        <translation>جلب كل تقويم مشترك فيه الآن والاحتفاظ بالنسخ الجديدة.</translation>
    </message>
    <message>
        <source>End the subscription to the calendar at URL.</source>
        <translation>إنهاء الاشتراك في التقويم على URL.</translation>
    </message>
    <message>
        <source>Subscribes to a calendar that is published at an address, as companies, schools and governments publish their closing days: fetches it, says what it gives as --import does, and keeps the last good copy of its days in the settings file, apart from the holiday list.  Its days count as non-working days, in this year and the next at each fetch unless --years fixes the years.  --refresh fetches every subscription again (asking the server only for a changed copy); a fetch that fails or gives a broken calendar keeps the last good copy and says so.  --subscriptions lists them, --unsubscribe URL ends one.  --add, --subtract, --count and --list use the last good copies and never wait for the network.</source>
        <translation>يشترك في تقويم منشور على عنوان، كما تنشر الشركات والمدارس والجهات الحكومية أيام إغلاقها: يجلبه ويذكر ما يعطيه كما يفعل ‎--import‎، ويحتفظ بآخر نسخة سليمة من أيامه في ملف الإعدادات بمعزل عن قائمة العطل.  تُعدّ أيامه أيام عطلة، في السنة الحالية والتالية عند كل جلب ما لم تحدد ‎--years‎ السنوات.  ‎--refresh‎ يجلب كل اشتراك من جديد (ولا يطلب من الخادم إلا نسخة متغيّرة)؛ والجلب الذي يفشل أو يعطي تقويمًا تالفًا يُبقي آخر نسخة سليمة ويقول ذلك.  ‎--subscriptions‎ يسردها، و‎--unsubscribe URL‎ ينهي أحدها.  ‎--add‎ و‎--subtract‎ و‎--count‎ و‎--list‎ تستخدم آخر النسخ السليمة ولا تنتظر الشبكة أبدًا.</translation>
    </message>
    <message>
        <source>--years goes with --import, --export, --list and --subscribe only.</source>
        <translation>‎--years‎ لا يُستخدم إلا مع ‎--import‎ و‎--export‎ و‎--list‎ و‎--subscribe‎.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar at %1.</source>
        <translation>تم الاشتراك في التقويم على %1.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar %1 at %2.</source>
        <translation>تم الاشتراك في التقويم %1 على %2.</translation>
    </message>
    <message>
        <source>Days: %1 (%2)</source>
        <translation>الأيام: %1 (%2)</translation>
    </message>
    <message>
        <source>On your holiday list already: %1, on weekend days: %2</source>
        <translation>موجودة في قائمة عطلك من قبل: %1، في أيام نهاية الأسبوع: %2</translation>
    </message>
    <message>
        <source>They count besides your holiday list and take none of its room.</source>
        <translation>تُعدّ إلى جانب قائمة عطلك ولا تشغل شيئًا من مكانها.</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 ليس عنوان تقويم: أعطِ عنوانًا يبدأ بـ https://‏ أو http://‏ أو webcal://‏.</translation>
    </message>
    <message>
        <source>There are %1 subscriptions already, as many as the settings file keeps. Remove one with --unsubscribe first.</source>
        <translation>يوجد %1 اشتراكات من قبل، وهو أقصى ما يحفظه ملف الإعدادات. أزِل أحدها أولًا باستخدام ‎--unsubscribe‎.</translation>
    </message>
    <message>
        <source>There are no subscriptions to refresh.</source>
        <translation>لا توجد اشتراكات لتحديثها.</translation>
    </message>
    <message>
        <source>There is no subscription to %1.</source>
        <translation>لا يوجد اشتراك في %1.</translation>
    </message>
    <message>
        <source>The subscription to %1 was removed.</source>
        <translation>أُزيل الاشتراك في %1.</translation>
    </message>
    <message>
        <source>warning: there is no keyring to keep the password in: it is asked for again at each fetch.</source>
        <translation>تحذير: لا توجد حلقة مفاتيح لحفظ كلمة المرور؛ ستُطلب مرة أخرى عند كل جلب.</translation>
    </message>
    <message>
        <source>Give the command on a terminal to type them; the password is then kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>نفّذ الأمر في طرفية لكتابتهما؛ تُحفظ كلمة المرور حينها في حلقة مفاتيح سطح المكتب، ولا تُكتب أبدًا في ملف الإعدادات.</translation>
    </message>
    <message>
        <source>The calendar at %1 asks for a user name and password.</source>
        <translation>يطلب التقويم الموجود في %1 اسم مستخدم وكلمة مرور.</translation>
    </message>
    <message>
        <source>User name: </source>
        <extracomment>Asked on the terminal; the user name offered is in brackets, taken by pressing Enter.</extracomment>
        <translation>اسم المستخدم: </translation>
    </message>
    <message>
        <source>User name [%1]: </source>
        <translation>اسم المستخدم [%1]: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>كلمة المرور: </translation>
    </message>
    <message>
        <source>warning: public holidays of %1 are known for %2–%3 only; days outside those years are counted without them.</source>
        <extracomment>%1 a region&apos;s code, %2–%3 the years of its data.</extracomment>
        <translation>تحذير: العطلات الرسمية لـ %1 معروفة للفترة %2–%3 فقط؛ تُحسب الأيام خارج تلك السنوات من دونها.</translation>
    </message>
    <message>
        <source>warning: the public holidays of %1 after %2 are estimated, as the official list for those years is not published yet; they are counted as the rules give them.</source>
        <extracomment>%1 a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>تحذير: العطلات الرسمية في %1 بعد %2 تقديرية، لأن القائمة الرسمية لتلك السنوات لم تُنشر بعد؛ تُحسب كما تعطيها القواعد.</translation>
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
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: writes the weekend days and holidays to the settings file. Short: the button is about 57 pixels wide.</extracomment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: loads the weekend days and holidays from the settings file, in place of those the window shows. Short: the button is about 57 pixels wide.</extracomment>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>Previous year</source>
        <extracomment>What a screen reader says for the buttons &quot;&lt;&lt;&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; and &quot;&gt;&gt;&quot;.</extracomment>
        <translation>السنة السابقة</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>السنة التالية</translation>
    </message>
    <message>
        <source>Month/Year</source>
        <extracomment>Stands in the month title only until the first month is shown.</extracomment>
        <translation>الشهر/السنة</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>عرض الشهر</translation>
    </message>
    <message>
        <source>Make</source>
        <extracomment>Caption of the frame that holds the two choices &quot;Working Day&quot; and &quot;Non-Working Day&quot;: a click on one makes the selected day or weekday that (as in &quot;Make it a working day&quot;). One short word or two.</extracomment>
        <translation>اجعله</translation>
    </message>
    <message>
        <source>Working Day</source>
        <extracomment>A choice that makes the selected date, or every such weekday, a working day. At most about 89 pixels wide.</extracomment>
        <translation>يوم عمل</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <extracomment>A choice that makes the selected date a holiday, or every such weekday a weekend day. At most about 89 pixels wide.</extracomment>
        <translation>يوم عطلة</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <extracomment>What a screen reader says for the arrow that marks the status of the selection.</extracomment>
        <translation>معروض كيوم عمل</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>معروض كيوم عطلة</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <extracomment>Caption of the frame of the calculator: a start date plus a number of working days gives the resulting date. At most about 110 pixels.</extracomment>
        <translation>حاسبة أيام العمل</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>تاريخ البدء</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>Between the start date above it and the number of working days below it: the start date plus that many working days. About 41 pixels.</extracomment>
        <translation>زائد</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>عدد أيام العمل</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <extracomment>Stands after the box with the number of working days, as the unit of that number (&quot;5 working days&quot;). About 57 pixels.</extracomment>
        <translation>أيام عمل</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>التاريخ الناتج</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <extracomment>The holiday list is full (it holds at most 100 dates).</extracomment>
        <translation>لا يمكن إضافة المزيد من العطلات.</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Title of the box that says the list of working dates is full.
----------
Title of the box that says the holiday list is full.</extracomment>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <extracomment>The key of the choice &quot;Working Day&quot;: Alt and a letter of its translated caption, not one of the other choice&apos;s key. Where the caption has no letter the keyboard types (Japanese, Chinese), the caption shows the letter in brackets, as in &quot;営業日(W)&quot;.</extracomment>
        <translation>Alt+ع</translation>
        <extra-caption>Working Day</extra-caption>
    </message>
    <message>
        <source>Alt+N</source>
        <extracomment>The key of the choice &quot;Non-Working Day&quot;: Alt and a letter of its translated caption, not one of the other choice&apos;s key. Where the caption has no letter the keyboard types (Japanese, Chinese), the caption shows the letter in brackets, as in &quot;休業日(N)&quot;.</extracomment>
        <translation>Alt+ط</translation>
        <extra-caption>Non-Working Day</extra-caption>
    </message>
    <message>
        <source>Current status of the selection</source>
        <translation>الحالة الحالية للتحديد</translation>
    </message>
    <message>
        <source>Cannot Add More Working Days</source>
        <extracomment>The list of working dates is full (it holds at most 100 dates).</extracomment>
        <translation>لا يمكن إضافة المزيد من أيام العمل.</translation>
    </message>
    <message>
        <source>Mark Every %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a working day: &quot;Mark Every Saturday Working&quot;.</extracomment>
        <translation>جعل يوم %1 يوم عمل كل أسبوع</translation>
    </message>
    <message>
        <source>Mark Every %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a weekend day: &quot;Mark Every Saturday Non-Working&quot;.</extracomment>
        <translation>جعل يوم %1 يوم عطلة كل أسبوع</translation>
    </message>
    <message>
        <source>Mark %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a working day: &quot;Mark 14/02/2026 Working&quot;.</extracomment>
        <translation>تعيين %1 يوم عمل</translation>
    </message>
    <message>
        <source>Mark %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a non-working day: &quot;Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>تعيين %1 يوم عطلة</translation>
    </message>
    <message>
        <source>Holiday List…</source>
        <translation>قائمة العطلات…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::FileQuestions</name>
    <message>
        <source>%1 holds 1 holiday and a weekend that this window has not read.</source>
        <translation>يحتوي الملف %1 على عطلة واحدة وأيام عطلة أسبوعية لم تحمّلها هذه النافذة.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays and a weekend that this window has not read.</source>
        <translation>
            <numerusform>يحتوي الملف %1 على %Ln عطلة وأيام عطلة أسبوعية لم تحمّلها هذه النافذة.</numerusform>
            <numerusform>يحتوي الملف %1 على عطلة واحدة وأيام عطلة أسبوعية لم تحمّلها هذه النافذة.</numerusform>
            <numerusform>يحتوي الملف %1 على عطلتين وأيام عطلة أسبوعية لم تحمّلها هذه النافذة.</numerusform>
            <numerusform>يحتوي الملف %1 على %Ln عطلات وأيام عطلة أسبوعية لم تحمّلها هذه النافذة.</numerusform>
            <numerusform>يحتوي الملف %1 على %Ln عطلة وأيام عطلة أسبوعية لم تحمّلها هذه النافذة.</numerusform>
            <numerusform>يحتوي الملف %1 على %Ln عطلة وأيام عطلة أسبوعية لم تحمّلها هذه النافذة.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds 1 holiday that this window has not read.</source>
        <translation>يحتوي الملف %1 على عطلة واحدة لم تحمّلها هذه النافذة.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays that this window has not read.</source>
        <translation>
            <numerusform>يحتوي الملف %1 على %Ln عطلة لم تحمّلها هذه النافذة.</numerusform>
            <numerusform>يحتوي الملف %1 على عطلة واحدة لم تحمّلها هذه النافذة.</numerusform>
            <numerusform>يحتوي الملف %1 على عطلتين لم تحمّلها هذه النافذة.</numerusform>
            <numerusform>يحتوي الملف %1 على %Ln عطلات لم تحمّلها هذه النافذة.</numerusform>
            <numerusform>يحتوي الملف %1 على %Ln عطلة لم تحمّلها هذه النافذة.</numerusform>
            <numerusform>يحتوي الملف %1 على %Ln عطلة لم تحمّلها هذه النافذة.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds a weekend that this window has not read.</source>
        <translation>يحتوي الملف %1 على أيام عطلة أسبوعية لم تحمّلها هذه النافذة.</translation>
    </message>
    <message>
        <source>%1 gives 1 holiday another name than this window does.</source>
        <translation>يعطي الملف %1 عطلة واحدة اسمًا غير الذي تعرضه هذه النافذة.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %Ln holidays other names than this window does.</source>
        <translation>
            <numerusform>يعطي الملف %1 %Ln عطلة أسماء غير التي تعرضها هذه النافذة.</numerusform>
            <numerusform>يعطي الملف %1 عطلة واحدة أسماء غير التي تعرضها هذه النافذة.</numerusform>
            <numerusform>يعطي الملف %1 عطلتين أسماء غير التي تعرضها هذه النافذة.</numerusform>
            <numerusform>يعطي الملف %1 %Ln عطلات أسماء غير التي تعرضها هذه النافذة.</numerusform>
            <numerusform>يعطي الملف %1 %Ln عطلة أسماء غير التي تعرضها هذه النافذة.</numerusform>
            <numerusform>يعطي الملف %1 %Ln عطلة أسماء غير التي تعرضها هذه النافذة.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no region, unlike this window.</source>
        <translation>لا يحتوي الملف %1 على منطقة، على خلاف هذه النافذة.</translation>
    </message>
    <message>
        <source>%1 holds the region %2, which this window has not read.</source>
        <translation>يحتوي الملف %1 على المنطقة %2 التي لم تحمّلها هذه النافذة.</translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the holidays that this window shows.</source>
        <translation>
            <numerusform>لم يعد الملف %1 يحتوي على %Ln من العطلات التي تعرضها هذه النافذة.</numerusform>
            <numerusform>لم يعد الملف %1 يحتوي على %Ln من العطلات التي تعرضها هذه النافذة.</numerusform>
            <numerusform>لم يعد الملف %1 يحتوي على %Ln من العطلات التي تعرضها هذه النافذة.</numerusform>
            <numerusform>لم يعد الملف %1 يحتوي على %Ln من العطلات التي تعرضها هذه النافذة.</numerusform>
            <numerusform>لم يعد الملف %1 يحتوي على %Ln من العطلات التي تعرضها هذه النافذة.</numerusform>
            <numerusform>لم يعد الملف %1 يحتوي على %Ln من العطلات التي تعرضها هذه النافذة.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed since this window last read or saved it.</source>
        <translation>تغيّر الملف %1 منذ آخر مرة حمّلته فيها هذه النافذة أو حفظته.</translation>
    </message>
    <message>
        <source>Merge and Save keeps the changes of both. Replace writes only what this window shows.</source>
        <translation>«دمج وحفظ» يُبقي على تغييرات الطرفين. «استبدال» يكتب ما تعرضه هذه النافذة فقط.</translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln holidays, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>لا يمكن الدمج: معًا سيحتويان على %Ln عطلة، أي أكثر من %1 التي تتسع لها القائمة. «استبدال» يكتب ما تعرضه هذه النافذة فقط.</numerusform>
            <numerusform>لا يمكن الدمج: معًا سيحتويان على عطلة واحدة، أي أكثر من %1 التي تتسع لها القائمة. «استبدال» يكتب ما تعرضه هذه النافذة فقط.</numerusform>
            <numerusform>لا يمكن الدمج: معًا سيحتويان على عطلتين، أي أكثر من %1 التي تتسع لها القائمة. «استبدال» يكتب ما تعرضه هذه النافذة فقط.</numerusform>
            <numerusform>لا يمكن الدمج: معًا سيحتويان على %Ln عطلات، أي أكثر من %1 التي تتسع لها القائمة. «استبدال» يكتب ما تعرضه هذه النافذة فقط.</numerusform>
            <numerusform>لا يمكن الدمج: معًا سيحتويان على %Ln عطلة، أي أكثر من %1 التي تتسع لها القائمة. «استبدال» يكتب ما تعرضه هذه النافذة فقط.</numerusform>
            <numerusform>لا يمكن الدمج: معًا سيحتويان على %Ln عطلة، أي أكثر من %1 التي تتسع لها القائمة. «استبدال» يكتب ما تعرضه هذه النافذة فقط.</numerusform>
        </translation>
    </message>
    <message>
        <source>The two cannot be merged: together they would make all seven days of the week weekend days. Replace writes only what this window shows.</source>
        <translation>لا يمكن الدمج: معًا ستصبح أيام الأسبوع السبعة كلها أيام عطلة أسبوعية. «استبدال» يكتب ما تعرضه هذه النافذة فقط.</translation>
    </message>
    <message>
        <source>Replace writes the settings this window shows in its place. Cancel leaves the file as it is.</source>
        <translation>«استبدال» يكتب مكانه الإعدادات التي تعرضها هذه النافذة. «إلغاء» يترك الملف كما هو.</translation>
    </message>
    <message>
        <source>Merge and Save</source>
        <extracomment>Button: writes the window&apos;s changes and the file&apos;s together into the file.</extracomment>
        <translation>دمج وحفظ</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button: writes what the window shows over the file, dropping the file&apos;s changes.</extracomment>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and read the file?</source>
        <translation>هل تريد تجاهل التغييرات غير المحفوظة وتحميل الملف؟</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and loads the settings file, as the window&apos;s &quot;Read&quot; button does; use the same word as that button.</extracomment>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>The weekend days or holidays have changed since they were last saved or read. Save them before the program ends?</source>
        <translation>تغيّرت أيام العطلة الأسبوعية أو العطلات منذ آخر حفظ أو تحميل. هل تريد حفظها قبل إنهاء البرنامج؟</translation>
    </message>
    <message>
        <source>%1 holds 1 working day that this window has not read.</source>
        <translation>يحتوي الملف %1 على يوم عمل واحد لم تحمّله هذه النافذة.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln working days that this window has not read.</source>
        <translation>
            <numerusform>يحتوي الملف %1 على %Ln يوم عمل لم تحمّلها هذه النافذة.</numerusform>
            <numerusform>يحتوي الملف %1 على يوم عمل واحد لم تحمّله هذه النافذة.</numerusform>
            <numerusform>يحتوي الملف %1 على يومَي عمل لم تحمّلهما هذه النافذة.</numerusform>
            <numerusform>يحتوي الملف %1 على %Ln أيام عمل لم تحمّلها هذه النافذة.</numerusform>
            <numerusform>يحتوي الملف %1 على %Ln يوم عمل لم تحمّلها هذه النافذة.</numerusform>
            <numerusform>يحتوي الملف %1 على %Ln يوم عمل لم تحمّلها هذه النافذة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the working days that this window shows.</source>
        <translation>
            <numerusform>لم يعد الملف %1 يحتوي على %Ln من أيام العمل التي تعرضها هذه النافذة.</numerusform>
            <numerusform>لم يعد الملف %1 يحتوي على %Ln من أيام العمل التي تعرضها هذه النافذة.</numerusform>
            <numerusform>لم يعد الملف %1 يحتوي على %Ln من أيام العمل التي تعرضها هذه النافذة.</numerusform>
            <numerusform>لم يعد الملف %1 يحتوي على %Ln من أيام العمل التي تعرضها هذه النافذة.</numerusform>
            <numerusform>لم يعد الملف %1 يحتوي على %Ln من أيام العمل التي تعرضها هذه النافذة.</numerusform>
            <numerusform>لم يعد الملف %1 يحتوي على %Ln من أيام العمل التي تعرضها هذه النافذة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln working days, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>لا يمكن الدمج: سيصبح عدد أيام العمل معًا %Ln، وهو أكثر من %1 التي تتسع لها القائمة. «استبدال» يكتب ما تعرضه هذه النافذة فقط.</numerusform>
            <numerusform>لا يمكن الدمج: سيصبح عدد أيام العمل معًا %Ln، وهو أكثر من %1 التي تتسع لها القائمة. «استبدال» يكتب ما تعرضه هذه النافذة فقط.</numerusform>
            <numerusform>لا يمكن الدمج: سيصبح عدد أيام العمل معًا %Ln، وهو أكثر من %1 التي تتسع لها القائمة. «استبدال» يكتب ما تعرضه هذه النافذة فقط.</numerusform>
            <numerusform>لا يمكن الدمج: سيصبح عدد أيام العمل معًا %Ln، وهو أكثر من %1 التي تتسع لها القائمة. «استبدال» يكتب ما تعرضه هذه النافذة فقط.</numerusform>
            <numerusform>لا يمكن الدمج: سيصبح عدد أيام العمل معًا %Ln، وهو أكثر من %1 التي تتسع لها القائمة. «استبدال» يكتب ما تعرضه هذه النافذة فقط.</numerusform>
            <numerusform>لا يمكن الدمج: سيصبح عدد أيام العمل معًا %Ln، وهو أكثر من %1 التي تتسع لها القائمة. «استبدال» يكتب ما تعرضه هذه النافذة فقط.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was saved. Create that file again, or remove the link so that Save writes a file of its own in its place, then save again.</source>
        <translation>لم يُحفظ شيء. أنشئ ذلك الملف من جديد، أو احذف الرابط ليكتب «حفظ» ملفًا خاصًا به في مكانه، ثم احفظ مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 holds subscribed calendars, or copies of them, that this window has not read.</source>
        <translation>يحوي %1 تقويمات مشتركًا فيها، أو نسخًا منها، لم تقرأها هذه النافذة.</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and open %1?</source>
        <extracomment>%1 the settings file to open.</extracomment>
        <translation>هل تريد تجاهل التغييرات غير المحفوظة وفتح %1؟</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and opens another settings file, as &quot;Open Settings File…&quot; in the month view&apos;s menu does.</extracomment>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendar</name>
    <message>
        <source>(without a name)</source>
        <translation>(بلا اسم)</translation>
    </message>
    <message>
        <source>Skipped, events with times of day (meetings): %1</source>
        <translation>تم تخطي الأحداث ذات الأوقات (الاجتماعات): %1</translation>
    </message>
    <message>
        <source>Skipped, cancelled events: %1</source>
        <translation>تم تخطي الأحداث الملغاة: %1</translation>
    </message>
    <message>
        <source>Skipped, events without a date: %1</source>
        <translation>تم تخطي الأحداث بلا تاريخ: %1</translation>
    </message>
    <message>
        <source>Skipped, dates before the year 1 or after the year 9999: %1</source>
        <translation>تم تخطي التواريخ قبل السنة 1 أو بعد السنة 9999: %1</translation>
    </message>
    <message>
        <source>Cannot import holidays from the calendar file &quot;%1&quot;.
%2</source>
        <translation>تعذّر استيراد العطلات من ملف التقويم «%1».
%2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, too large for a calendar of holidays. Export fewer years from the calendar program, then import that file.</source>
        <translation>الملف أكبر من %1 ميغابايت، وهو كبير جدًا على تقويم عطلات. صدّر سنوات أقل من برنامج التقويم، ثم استورد ذلك الملف.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it holds no calendar that can be read. Choose an .ics file exported by a calendar program.</source>
        <translation>الملف ليس ملف iCalendar: لا يحتوي على تقويم يمكن قراءته. اختر ملف .ics صدّره برنامج تقويم.</translation>
    </message>
    <message>
        <source>The file&apos;s parts lie inside one another more deeply than in any calendar, so it is not read. Choose an .ics file exported by a calendar program.</source>
        <translation>أجزاء الملف متداخلة بعمق أكبر مما في أي تقويم، لذا لا يُقرأ. اختر ملف .ics صدّره برنامج تقويم.</translation>
    </message>
    <message>
        <source>The calendar in the file holds no events, so there are no dates to import.</source>
        <translation>لا يحتوي التقويم في الملف على أحداث، لذا لا توجد تواريخ لاستيرادها.</translation>
    </message>
    <message>
        <source>Holidays added: %1</source>
        <translation>العطلات المضافة: %1</translation>
    </message>
    <message>
        <source>Already listed: %1</source>
        <translation>مدرجة من قبل: %1</translation>
    </message>
    <message>
        <source>Holidays imported from the calendar file &quot;%1&quot;.
%2</source>
        <translation>استُوردت العطلات من ملف التقويم «%1».
%2</translation>
    </message>
    <message>
        <source>Non-working day</source>
        <translation>يوم عطلة</translation>
    </message>
    <message>
        <source>Cannot export the holidays to the calendar file &quot;%1&quot;.
%2</source>
        <translation>تعذّر تصدير العطلات إلى ملف التقويم «%1».
%2</translation>
    </message>
    <message>
        <source>Skipped, events that end before they start: %1</source>
        <translation>تم تخطي الأحداث التي تنتهي قبل أن تبدأ: %1</translation>
    </message>
    <message>
        <source>Skipped, events with a negative length (DURATION): %1</source>
        <translation>تم تخطي الأحداث ذات المدة السالبة (DURATION): %1</translation>
    </message>
    <message>
        <source>Skipped, events and other parts after the end of the calendar (END:VCALENDAR): %1</source>
        <translation>تم تخطي الأحداث والأجزاء الأخرى بعد نهاية التقويم (END:VCALENDAR): %1</translation>
    </message>
    <message>
        <source>Skipped, dates outside %1: %2</source>
        <translation>تم تخطي التواريخ خارج %1: %2</translation>
    </message>
    <message>
        <source>Properties that could not be read, ignored: %1</source>
        <translation>خصائص تعذّرت قراءتها، تُركت: %1</translation>
    </message>
    <message>
        <source>Events that repeat without an end were counted up to %1.</source>
        <translation>حُسبت الأحداث المتكررة بلا نهاية حتى %1.</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 في السطر %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>The reading of the file was stopped.</source>
        <translation>أُوقفت قراءة الملف.</translation>
    </message>
    <message>
        <source>Part of the event &quot;%1&quot; cannot be read%2, so its dates are not certain. Correct the file or export it again.</source>
        <translation>تتعذّر قراءة جزء من الحدث «%1»%2، فتواريخه غير مؤكدة. صحّح الملف أو صدّره من جديد.</translation>
    </message>
    <message>
        <source>Part of the time zone &quot;%1&quot; cannot be read%2, so the dates of its events are not certain. Correct the file or export it again.</source>
        <translation>تتعذّر قراءة جزء من المنطقة الزمنية «%1»%2، فتواريخ أحداثها غير مؤكدة. صحّح الملف أو صدّره من جديد.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; names a day or time that does not exist%2, such as a 13th month or 30 February. Correct the file or export it again.</source>
        <translation>يذكر الحدث «%1» يومًا أو وقتًا لا وجود له%2، مثل شهر ثالث عشر أو 30 فبراير. صحّح الملف أو صدّره من جديد.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; repeats in a way that cannot be imported%2: more than one rule, an exception rule (EXRULE), repeats within a day, or extra periods. Export the calendar with single dates, or remove that event.</source>
        <translation>يتكرر الحدث «%1» بطريقة لا يمكن استيرادها%2: أكثر من قاعدة، أو قاعدة استثناء (EXRULE)، أو تكرار داخل اليوم، أو فترات إضافية. صدّر التقويم بتواريخ مفردة، أو احذف ذلك الحدث.</translation>
    </message>
    <message>
        <source>The file holds repeating events (&quot;%1&quot;%2), and their dates can only be worked out within the years %3 to %4. Choose years within them.</source>
        <translation>يحوي الملف أحداثًا متكررة («%1»%2)، ولا يمكن حساب تواريخها إلا ضمن السنوات من %3 إلى %4. اختر سنوات ضمنها.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the event &quot;%1&quot;%2 repeats too often to be worked out for so many years. Choose fewer years, or export fewer events.</source>
        <translation>يستغرق توسيع هذا التقويم وقتًا طويلًا جدًا: الحدث «%1»%2 يتكرر كثيرًا جدًا بحيث لا يمكن حسابه لكل هذه السنوات. اختر سنوات أقل، أو صدّر أحداثًا أقل.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the time zone &quot;%1&quot;%2 changes its clocks far more often than any real time zone. Correct the file or export it again.</source>
        <translation>يستغرق توسيع هذا التقويم وقتًا طويلًا جدًا: المنطقة الزمنية «%1»%2 تغيّر ساعاتها أكثر بكثير من أي منطقة زمنية حقيقية. صحّح الملف أو صدّره من جديد.</translation>
    </message>
    <message>
        <source>Dates in the file: %1, not listed yet: %2.</source>
        <translation>التواريخ في الملف: %1، غير المدرجة بعد: %2.</translation>
    </message>
    <message>
        <source>By year: %1.</source>
        <translation>حسب السنة: %1.</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2. Nothing was added.</source>
        <translation>المتبقي في قائمة العطلات: %1 من %2. لم يُضف شيء.</translation>
    </message>
    <message>
        <source>Fewer years will fit: choose fewer years.</source>
        <translation>عدد أقل من السنوات سيتسع: اختر سنوات أقل.</translation>
    </message>
    <message>
        <source>Not even one year&apos;s dates fit: remove holidays from the list first.</source>
        <translation>لا تتسع حتى تواريخ سنة واحدة: احذف عطلات من القائمة أولًا.</translation>
    </message>
    <message>
        <source>This is a folder, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>هذا مجلد وليس ملف تقويم. أعطِ بدلًا منه اسم ملف .ics.</translation>
    </message>
    <message>
        <source>This is a named pipe, a device or a socket, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>هذا أنبوب مسمّى أو جهاز أو مقبس وليس ملف تقويم. أعطِ بدلًا منه اسم ملف .ics.</translation>
    </message>
    <message>
        <source>Working days in the file: %1, not listed yet: %2.</source>
        <translation>أيام العمل في الملف: %1، غير المُدرجة بعد: %2.</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2. Nothing was added.</source>
        <translation>المتبقي في قائمة أيام العمل: %1 من %2. لم يُضف شيء.</translation>
    </message>
    <message>
        <source>Choose fewer years, or remove working days from the list first.</source>
        <translation>اختر سنوات أقل، أو احذف أولًا بعض أيام العمل من القائمة.</translation>
    </message>
    <message>
        <source>Working days added: %1</source>
        <translation>أيام العمل المُضافة: %1</translation>
    </message>
    <message>
        <source>Working days already listed: %1</source>
        <translation>أيام العمل المُدرجة من قبل: %1</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>يوم عمل</translation>
    </message>
    <message>
        <source>a yearly rule with BYMONTHDAY but without BYMONTH cannot be expanded correctly here</source>
        <translation>لا يمكن هنا توسيع قاعدة سنوية فيها BYMONTHDAY دون BYMONTH توسيعًا صحيحًا</translation>
    </message>
    <message>
        <source>a negative BYMONTHDAY in a daily rule cannot be expanded correctly here</source>
        <translation>لا يمكن هنا توسيع BYMONTHDAY سالب في قاعدة يومية توسيعًا صحيحًا</translation>
    </message>
    <message>
        <source>BYSETPOS in a weekly rule cannot be expanded correctly here</source>
        <translation>لا يمكن هنا توسيع BYSETPOS في قاعدة أسبوعية توسيعًا صحيحًا</translation>
    </message>
    <message>
        <source>BYYEARDAY together with BYMONTH cannot be expanded correctly here</source>
        <translation>لا يمكن هنا توسيع BYYEARDAY مع BYMONTH توسيعًا صحيحًا</translation>
    </message>
    <message>
        <source>BYWEEKNO with a week at the turn of the year, a week counted from the end of the year, or without BYDAY cannot be expanded correctly here</source>
        <translation>لا يمكن هنا توسيع BYWEEKNO توسيعًا صحيحًا إذا كان الأسبوع عند تغيّر السنة، أو معدودًا من نهاية السنة، أو بلا BYDAY</translation>
    </message>
    <message>
        <source>the rule does not give the event&apos;s own start (DTSTART), which is always its first date</source>
        <translation>القاعدة لا تعطي بداية الحدث نفسه (DTSTART)، وهي دائمًا أول تاريخ له</translation>
    </message>
    <message>
        <source>The calendar library crashed.</source>
        <translation>تعطّلت مكتبة التقويم.</translation>
    </message>
    <message>
        <source>It took too long.</source>
        <translation>استغرق وقتًا طويلًا جدًا.</translation>
    </message>
    <message>
        <source>It needed too much memory.</source>
        <translation>احتاج إلى ذاكرة كبيرة جدًا.</translation>
    </message>
    <message>
        <source>Its answer was too long.</source>
        <translation>كان رده طويلًا جدًا.</translation>
    </message>
    <message>
        <source>Its answer could not be understood.</source>
        <translation>تعذّر فهم رده.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>تعذّر تشغيله.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; cannot be imported%2: %3. Export the calendar with single dates, or remove that event.</source>
        <translation>لا يمكن استيراد الحدث «%1»%2: %3. صدّر التقويم بتواريخ مفردة، أو احذف ذلك الحدث.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped on the rule on line %1 (%2). %3 Nothing was changed. Remove that event, or export the calendar again.</source>
        <translation>تعذّرت قراءة هذا التقويم: توقف برنامج القراءة عند القاعدة في السطر %1 (%2). %3 لم يتغير شيء. احذف ذلك الحدث، أو صدّر التقويم مرة أخرى.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped. %1 Nothing was changed. Export the calendar again, or choose another file.</source>
        <translation>تعذّرت قراءة هذا التقويم: توقف برنامج القراءة. %1 لم يتغير شيء. صدّر التقويم مرة أخرى، أو اختر ملفًا آخر.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates.</source>
        <translation>لا شيء للاستيراد: لا يحتوي الملف على تواريخ ليوم كامل.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates in %1.</source>
        <translation>لا شيء للاستيراد: لا يحتوي الملف على تواريخ ليوم كامل في %1.</translation>
    </message>
    <message>
        <source>The file&apos;s dates do not fit even for one year: each year gives more than the %1 dates the list can hold.</source>
        <translation>لا تتسع تواريخ الملف حتى لسنة واحدة: كل سنة تعطي أكثر من %1 تاريخ، وهو أقصى ما تتسع له القائمة.</translation>
    </message>
    <message>
        <source>The calendar ends before its END:VCALENDAR line: it came cut off.</source>
        <translation>ينتهي التقويم قبل سطر END:VCALENDAR: وصل مبتورًا.</translation>
    </message>
    <message>
        <source>The calendar gives %1 days for %2, more than the %3 a subscription can keep. Subscribe for fewer years.</source>
        <translation>يعطي التقويم %1 يومًا للسنوات %2، أكثر من %3 يمكن للاشتراك الاحتفاظ بها. اشترك لسنوات أقل.</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendarActions</name>
    <message>
        <source>Import holidays from calendar file…</source>
        <translation>استيراد العطلات من ملف تقويم…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Export holidays to calendar file…</source>
        <translation>تصدير العطلات إلى ملف تقويم…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.ics)&quot; as it is.</extracomment>
        <translation>ملفات iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>holidays.ics</source>
        <extracomment>The name the export dialog offers for the new file; keep &quot;.ics&quot;.</extracomment>
        <translation>holidays.ics</translation>
    </message>
    <message>
        <source>Import holidays from calendar file</source>
        <translation>استيراد العطلات من ملف تقويم</translation>
    </message>
    <message>
        <source>Export holidays to calendar file</source>
        <translation>تصدير العطلات إلى ملف تقويم</translation>
    </message>
    <message>
        <source>1 holiday added.</source>
        <extracomment>Told to a screen reader once an import has added its dates.</extracomment>
        <translation>أُضيفت عطلة واحدة.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays added.</source>
        <translation>
            <numerusform>لم تُضف أي عطلة.</numerusform>
            <numerusform>أُضيفت عطلة واحدة.</numerusform>
            <numerusform>أُضيفت عطلتان.</numerusform>
            <numerusform>أُضيفت %Ln عطلات.</numerusform>
            <numerusform>أُضيفت %Ln عطلةً.</numerusform>
            <numerusform>أُضيفت %Ln عطلة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscribe to Calendar…</source>
        <translation>الاشتراك في تقويم…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>Fetches the subscribed calendars again.</extracomment>
        <translation>تحديث</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Import Holidays from %1</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for an import: &quot;Import Holidays from holidays.ics&quot; (the file&apos;s name).</extracomment>
        <translation>استيراد العطلات من %1</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListDialog</name>
    <message>
        <source>Remove Before</source>
        <translation>حذف ما قبل</translation>
    </message>
    <message>
        <source>Remove every holiday &amp;before:</source>
        <translation>احذف كل العطلات &amp;قبل:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Buttons of the holiday list. &quot;&amp;&quot; goes before the letter that Alt presses the button with: a letter of the translated caption that the other buttons do not use. Remove: removes the selected holidays.</extracomment>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>Remove &amp;Before…</source>
        <extracomment>Opens a question for a date and removes every holiday before it.</extracomment>
        <translation>حذف ما &amp;قبل…</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <extracomment>Shows the selected holiday&apos;s month in the window.</extracomment>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>العطلات</translation>
    </message>
    <message>
        <source>No holiday lies before %1.</source>
        <translation>لا توجد عطلة قبل %1.</translation>
    </message>
    <message>
        <source>Remove the holiday before %1?</source>
        <extracomment>The one holiday that lies before the date %1: the question whether to remove it.</extracomment>
        <translation>هل تريد حذف العطلة التي قبل %1؟</translation>
    </message>
    <message numerus="yes">
        <source>Remove the %Ln holidays before %1?</source>
        <extracomment>%Ln holidays lie before the date %1: the question whether to remove them.</extracomment>
        <translation>
            <numerusform>هل تريد حذف العطلات التي قبل %1؟</numerusform>
            <numerusform>هل تريد حذف العطلة التي قبل %1؟</numerusform>
            <numerusform>هل تريد حذف العطلتين اللتين قبل %1؟</numerusform>
            <numerusform>هل تريد حذف %Ln عطلات قبل %1؟</numerusform>
            <numerusform>هل تريد حذف %Ln عطلةً قبل %1؟</numerusform>
            <numerusform>هل تريد حذف %Ln عطلة قبل %1؟</numerusform>
        </translation>
    </message>
    <message>
        <source>1 stays listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: one holiday would be left.</extracomment>
        <translation>ستبقى في القائمة عطلة واحدة.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: how many would be left.</extracomment>
        <translation>
            <numerusform>لن تبقى أي عطلة في القائمة.</numerusform>
            <numerusform>ستبقى في القائمة عطلة واحدة.</numerusform>
            <numerusform>ستبقى في القائمة عطلتان.</numerusform>
            <numerusform>ستبقى في القائمة %Ln عطلات.</numerusform>
            <numerusform>ستبقى في القائمة %Ln عطلةً.</numerusform>
            <numerusform>ستبقى في القائمة %Ln عطلة.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 holiday removed. %1</source>
        <extracomment>Told to a screen reader after one holiday was removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>أُزيلت عطلة واحدة. %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays removed. %1</source>
        <extracomment>Told to a screen reader after holidays were removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>
            <numerusform>لم تُزل أي عطلة. %1</numerusform>
            <numerusform>أُزيلت عطلة واحدة. %1</numerusform>
            <numerusform>أُزيلت عطلتان. %1</numerusform>
            <numerusform>أُزيلت %Ln عطلات. %1</numerusform>
            <numerusform>أُزيلت %Ln عطلةً. %1</numerusform>
            <numerusform>أُزيلت %Ln عطلة. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Holidays</source>
        <extracomment>The holiday list dialog&apos;s pages: the holidays, and the dates that are worked although they are weekend days or public holidays.</extracomment>
        <translation>&amp;العطلات</translation>
    </message>
    <message>
        <source>&amp;Working Days</source>
        <translation>أيام العم&amp;ل</translation>
    </message>
    <message>
        <source>Edit Holiday List</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for what was done in the dialog Holidays: names changed, holidays removed.</extracomment>
        <translation>تعديل قائمة العطلات</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListModel</name>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>%1 of %2 holidays listed</source>
        <extracomment>Above the table of holidays: how many are listed of the most the list takes, e.g. &quot;23 of 100 holidays listed&quot;.</extracomment>
        <translation>العطلات المُدرجة: %1 من %2</translation>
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
        <translation>استيراد العطلات</translation>
    </message>
    <message>
        <source>Calendar file: %1</source>
        <translation>ملف التقويم: %1</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Stands before the first year whose dates are imported (a number box).</extracomment>
        <translation>من</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Stands before the last year whose dates are imported (a number box).</extracomment>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Button: adds the dates shown to the holiday list.</extracomment>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… و%1 أخرى</translation>
    </message>
    <message>
        <source>New: %1, already listed: %2, on weekend days: %3, outside %4: %5</source>
        <translation>جديدة: %1، مدرجة من قبل: %2، في أيام عطلة نهاية الأسبوع: %3، خارج %4: %5</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2.</source>
        <translation>المتبقي في قائمة العطلات: %1 من %2.</translation>
    </message>
    <message>
        <source>Every one of these dates is listed already.</source>
        <translation>كل هذه التواريخ مدرجة من قبل.</translation>
    </message>
    <message>
        <source>Reading the calendar file</source>
        <extracomment>What a screen reader says for the progress bar of the import&apos;s preview.</extracomment>
        <translation>جارٍ قراءة ملف التقويم</translation>
    </message>
    <message>
        <source>Dates in the file</source>
        <extracomment>What a screen reader says for the list of the dates the file gives.</extracomment>
        <translation>التواريخ في الملف</translation>
    </message>
    <message>
        <source>(working day)</source>
        <extracomment>In the import&apos;s list of dates, after a date that the file gives as a working day (a make-up working day), not a holiday.</extracomment>
        <translation>(يوم عمل)</translation>
    </message>
    <message>
        <source>Working days: %1, new: %2</source>
        <extracomment>In the import&apos;s preview: the dates the file gives as working days (make-up working days), which go into the list of working days.</extracomment>
        <translation>أيام العمل: %1، الجديدة: %2</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2.</source>
        <translation>المتبقي في قائمة أيام العمل: %1 من %2.</translation>
    </message>
</context>
<context>
    <name>daytab::KeyHelp</name>
    <message>
        <source>, </source>
        <extracomment>Between two keys of one line in the list of keyboard shortcuts.</extracomment>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>daytab::KeyboardShortcuts</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <extracomment>The menu entry that lists every key of the window.</extracomment>
        <translation>اختصارات لوحة المفاتيح</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The columns of the list of keyboard shortcuts.</extracomment>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>الوظيفة</translation>
    </message>
    <message>
        <source>Anywhere in the window</source>
        <translation>في أي مكان من النافذة</translation>
    </message>
    <message>
        <source>In the month view, while it has the focus</source>
        <translation>في عرض الشهر، عندما يكون التركيز عليه</translation>
    </message>
</context>
<context>
    <name>daytab::LockWait</name>
    <message>
        <source>Save goes on as soon as it has finished.</source>
        <translation>سيتابع الحفظ فور انتهاء البرنامج الآخر.</translation>
    </message>
    <message>
        <source>DAYTAB</source>
        <translation>DAYTAB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>، </translation>
    </message>
</context>
<context>
    <name>daytab::MonthViewActions</name>
    <message>
        <source>&amp;Today</source>
        <translation>ال&amp;يوم</translation>
    </message>
    <message>
        <source>&amp;Week Numbers</source>
        <translation>أرقام الأ&amp;سابيع</translation>
    </message>
    <message>
        <source>&amp;Count Working Days…</source>
        <translation>&amp;عدّ أيام العمل…</translation>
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
        <translation>اليوم السابق أو التالي؛ وفي صف أيام الأسبوع، اليوم المجاور</translation>
    </message>
    <message>
        <source>The same weekday a week before or after; up from the first week, the weekday row</source>
        <translation>اليوم نفسه من الأسبوع السابق أو التالي؛ وإلى الأعلى من الأسبوع الأول، صف أيام الأسبوع</translation>
    </message>
    <message>
        <source>The month before or after</source>
        <translation>الشهر السابق أو التالي</translation>
    </message>
    <message>
        <source>The year before or after</source>
        <translation>السنة السابقة أو التالية</translation>
    </message>
    <message>
        <source>The first or last day of the month</source>
        <translation>أول يوم في الشهر أو آخر يوم فيه</translation>
    </message>
    <message>
        <source>Selects the day or the weekday, as a click does</source>
        <translation>يحدد اليوم أو يوم الأسبوع، كما تفعل النقرة</translation>
    </message>
    <message>
        <source>Opens the month view&apos;s menu</source>
        <extracomment>In the list of keyboard shortcuts: what the Menu key and Shift+F10 do.</extracomment>
        <translation>يفتح قائمة عرض الشهر</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a day</source>
        <translation>يمدّ الأيام المعدودة من اليوم المحدد يومًا واحدًا</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a week</source>
        <translation>يمدّ الأيام المعدودة من اليوم المحدد أسبوعًا واحدًا</translation>
    </message>
</context>
<context>
    <name>daytab::PrintActions</name>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;طباعة…</translation>
    </message>
    <message>
        <source>E&amp;xport PDF…</source>
        <translation>&amp;تصدير PDF…</translation>
    </message>
    <message>
        <source>What do you want to print?</source>
        <translation>ماذا تريد أن تطبع؟</translation>
    </message>
    <message>
        <source>&amp;Year Planner %1</source>
        <extracomment>A button: the whole year of the month shown, on one page. %1 is the year.</extracomment>
        <translation>&amp;مخطط سنوي %1</translation>
    </message>
    <message>
        <source>&amp;Month: %1</source>
        <extracomment>A button: only the month shown. %1 is the month and its year, &quot;March 2027&quot;.</extracomment>
        <translation>ال&amp;شهر: %1</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.
%2</source>
        <translation>تعذّرت كتابة ملف PDF «%1».
%2</translation>
    </message>
    <message>
        <source>PDF file written: %1</source>
        <extracomment>Told to a screen reader once the PDF file is written; %1 is its name.</extracomment>
        <translation>تمت كتابة ملف PDF: %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>تصدير PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
</context>
<context>
    <name>daytab::Printout</name>
    <message>
        <source>Holidays and working days</source>
        <extracomment>The heading of the list of named days beside a printed month or year: the holidays with a name, the region&apos;s public holidays and the working days by exception.</extracomment>
        <translation>العطلات وأيام العمل</translation>
    </message>
</context>
<context>
    <name>daytab::RangeCount</name>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days between two dates selected in the month view.</extracomment>
        <translation>أيام العمل المعدودة</translation>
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
        <translation>العطلات الرسمية</translation>
    </message>
    <message>
        <source>Search by country, region or code</source>
        <translation>ابحث بالبلد أو المنطقة أو الرمز</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>What a screen reader says for the search box of the list of regions.</extracomment>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>المناطق</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first entry of the list of regions: no region, no public holidays.</extracomment>
        <translation>بدون منطقة</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the list of a region&apos;s public holidays: the date and the holiday&apos;s name.</extracomment>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Use its weekend days too</source>
        <translation>استخدم أيام عطلتها الأسبوعية أيضاً</translation>
    </message>
    <message>
        <source>No public holidays are counted; only the weekend days and your own list.</source>
        <translation>لا تُحسب أي عطلات رسمية؛ فقط أيام العطلة الأسبوعية وقائمتك الخاصة.</translation>
    </message>
    <message>
        <source>Years with data: %1–%2</source>
        <translation>السنوات التي لها بيانات: %1–%2</translation>
    </message>
    <message>
        <source>Public holidays in %1:</source>
        <translation>العطلات الرسمية في %1:</translation>
    </message>
    <message>
        <source>%1 (observed)</source>
        <translation>%1 (يوم بديل)</translation>
    </message>
    <message>
        <source>Its weekend days: %1</source>
        <translation>أيام عطلتها الأسبوعية: %1</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <extracomment>What a screen reader says for the button that empties the search box.</extracomment>
        <translation>مسح البحث</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a row of a region&apos;s public holidays: the date and the holiday&apos;s name (&quot;Mon 29 Mar: Easter Monday&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No public holidays are counted now.</source>
        <extracomment>Told to a screen reader once &quot;None&quot; is chosen in Public Holidays.</extracomment>
        <translation>لم تعد تُحتسب أي عطلات رسمية.</translation>
    </message>
    <message>
        <source>Public holidays of %1 are counted now.</source>
        <extracomment>Told to a screen reader once a region is chosen in Public Holidays: its name as the list shows it, &quot;Germany – Bavaria (DE-BY)&quot;.</extracomment>
        <translation>تُحتسب الآن العطلات الرسمية لـ %1.</translation>
    </message>
    <message>
        <source>Count its bank holidays too</source>
        <translation>احسب عطلات البنوك فيها أيضاً</translation>
    </message>
    <message>
        <source>Count its optional days off too</source>
        <translation>احسب أيام العطلة الاختيارية فيها أيضاً</translation>
    </message>
    <message>
        <source>Years with data: %1–%2 (official until %3, estimated after)</source>
        <extracomment>The years of a region&apos;s data, and the last year of them whose holidays are the officially published ones.</extracomment>
        <translation>السنوات التي لها بيانات: %1–%2 (رسمية حتى %3، وتقديرية بعدها)</translation>
    </message>
    <message>
        <source>%1 (bank holiday)</source>
        <extracomment>A bank holiday in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (عطلة البنوك)</translation>
    </message>
    <message>
        <source>%1 (optional day off)</source>
        <extracomment>An optional day off in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (يوم عطلة اختياري)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day in the list of a region&apos;s holidays: %1 is the short weekday (&quot;Mon&quot;), %2 the date in the short form (&quot;3/29/2027&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Count No Public Holidays</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for choosing &quot;None&quot; in Public Holidays.</extracomment>
        <translation>عدم احتساب العطلات الرسمية</translation>
    </message>
    <message>
        <source>Count Public Holidays of %1</source>
        <translation>احتساب العطلات الرسمية لـ %1</translation>
    </message>
    <message>
        <source>Public Holidays…</source>
        <translation>العطلات الرسمية…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::RegionText</name>
    <message>
        <source>public holiday</source>
        <translation>عطلة رسمية</translation>
    </message>
    <message>
        <source>bank holiday</source>
        <extracomment>A day off for banks and most offices, counted because the user chose the region&apos;s bank holidays.</extracomment>
        <translation>عطلة البنوك</translation>
    </message>
    <message>
        <source>optional day off</source>
        <extracomment>A day that employers or local authorities may give off, counted because the user chose the region&apos;s optional days.</extracomment>
        <translation>يوم عطلة اختياري</translation>
    </message>
    <message>
        <source>observed</source>
        <extracomment>A holiday that stands in for one on another day.</extracomment>
        <translation>بديلة</translation>
    </message>
    <message>
        <source>estimated</source>
        <extracomment>A holiday of a year whose official list is not published yet, worked out from the rules.</extracomment>
        <translation>تقديرية</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the marks of a holiday in brackets: &quot;public holiday, observed, US&quot;.</extracomment>
        <translation>، </translation>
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
        <translation>العطلات الرسمية لـ %1 معروفة للفترة %2–%3 فقط</translation>
    </message>
    <message>
        <source>The public holidays of %1 after %2 are estimated: the official list for those years is not published yet</source>
        <extracomment>%1 is a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>العطلات الرسمية في %1 بعد %2 تقديرية: القائمة الرسمية لتلك السنوات لم تُنشر بعد</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFile</name>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>هذا الملف غير موجود بعد. استخدم «حفظ» لإنشائه.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>ليس لديك إذن بقراءة هذا الملف. امنح نفسك إذن القراءة (أو اطلب ذلك ممن يدير هذا الحاسوب)، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>الملف غير مكتمل: ينتهي قبل السطر %1.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 (for %2) must say &quot;true&quot; or &quot;false&quot;.</source>
        <translation>الملف تالف: يجب أن يقول السطر %1 (ليوم %2) «true» أو «false».</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 must hold the number of holidays, from 0 to %2.</source>
        <translation>الملف تالف: يجب أن يحتوي السطر %1 على عدد العطلات، من 0 إلى %2.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 does not hold a real date in the form month/day/year.</source>
        <translation>الملف تالف: لا يحتوي السطر %1 على تاريخ حقيقي بالصيغة شهر/يوم/سنة.</translation>
    </message>
    <message>
        <source>All seven days of the week are marked as weekend days; at least one must be a working day.</source>
        <translation>أيام الأسبوع السبعة كلها محددة كأيام عطلة أسبوعية؛ يجب أن يكون يوم واحد على الأقل يوم عمل.</translation>
    </message>
    <message>
        <source>The file was left as it is. You can mend it in a text editor; Save would replace it with the settings the window shows now.</source>
        <translation>تُرك الملف كما هو. يمكنك إصلاحه في محرر نصوص؛ أما «حفظ» فسيستبدله بالإعدادات الظاهرة في النافذة الآن.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>الملف فارغ.</translation>
    </message>
    <message>
        <source>The file is not plain text: it seems to be saved as UTF-16 or to hold binary data.</source>
        <translation>الملف ليس نصًا عاديًا: يبدو أنه محفوظ بترميز UTF-16 أو يحتوي على بيانات ثنائية.</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <extracomment>The system&apos;s own words for the cause of a failure, on a line of their own.</extracomment>
        <translation>التفاصيل: %1</translation>
    </message>
    <message>
        <source>A folder stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>يوجد مجلد في مكان الملف. أعد تسمية المجلد أو احذفه، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <extracomment>Goes into &quot;This is not an ordinary file but %1.&quot;</extracomment>
        <translation>أنبوب مسمّى (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>جهاز</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>شيء آخر غير الملف</translation>
    </message>
    <message>
        <source>This is not an ordinary file but %1. Only ordinary files are read or written; remove it, then try again.</source>
        <translation>هذا ليس ملفًا عاديًا بل %1. لا تُقرأ ولا تُكتب إلا الملفات العادية؛ احذفه، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <extracomment>Names a user who has no name on this system, by the user&apos;s number.</extracomment>
        <translation>المستخدم رقم %1</translation>
    </message>
    <message>
        <source>This is a symbolic link that belongs to another user (%1). Links are followed only when they are your own or the system&apos;s, so the file it leads to was neither read nor changed. Remove the link if you did not make it, then try again.</source>
        <translation>هذا رابط رمزي يخص مستخدمًا آخر (%1). لا تُتبع الروابط إلا إذا كانت لك أو للنظام، لذا لم يُقرأ الملف الذي يقود إليه ولم يتغير. احذف الرابط إن لم تكن أنت من أنشأه، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>This is a symbolic link to &quot;%1&quot;, and there is no such file. A link is never followed to create a file, so nothing was created. Create that file or remove the link, then try again.</source>
        <translation>هذا رابط رمزي إلى «%1»، ولا يوجد ملف بهذا الاسم. لا يُتبع الرابط أبدًا لإنشاء ملف، لذا لم يُنشأ شيء. أنشئ ذلك الملف أو احذف الرابط، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>This is a symbolic link that never reaches a file: its links lead round in a circle or through too many others. Correct or remove the link, then try again.</source>
        <translation>هذا رابط رمزي لا يصل أبدًا إلى ملف: روابطه تدور في حلقة أو تمر عبر عدد كبير جدًا من الروابط الأخرى. صحّح الرابط أو احذفه، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The file cannot be reached.</source>
        <translation>لا يمكن الوصول إلى الملف.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then try again.</source>
        <translation>الملف محمي من الكتابة ولم يتغير. أزل الحماية من الكتابة، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>لا يوجد ملف كهذا.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>تعذّر فتح الملف.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>تعذّرت قراءة الملف حتى نهايته.</translation>
    </message>
    <message>
        <source>The file was replaced by another one while it was being read or written, so it was left alone. Try again.</source>
        <translation>استُبدل الملف بملف آخر أثناء قراءته أو كتابته، لذا تُرك دون مساس. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Nothing was changed: the file still holds what it held before.</source>
        <translation>لم يتغير شيء: لا يزال الملف يحتوي على ما كان فيه من قبل.</translation>
    </message>
    <message>
        <source>Putting the old content back failed as well, so the file may now be incomplete; write it again once the problem is solved.</source>
        <translation>فشلت أيضًا إعادة المحتوى القديم، لذا قد يكون الملف الآن غير مكتمل؛ اكتبه مرة أخرى بعد حل المشكلة.</translation>
    </message>
    <message>
        <source>The new content could not be written.</source>
        <translation>تعذّرت كتابة المحتوى الجديد.</translation>
    </message>
    <message>
        <source>The disk did not confirm that the new content is stored.</source>
        <translation>لم يؤكد القرص أن المحتوى الجديد قد خُزّن.</translation>
    </message>
    <message>
        <source>No new file could be made in its folder &quot;%1&quot;.</source>
        <translation>تعذّر إنشاء ملف جديد في مجلده «%1».</translation>
    </message>
    <message>
        <source>The new file could not take the place of the old one.</source>
        <translation>تعذّر أن يحل الملف الجديد محل القديم.</translation>
    </message>
    <message>
        <source>The file is too large to be written over in place, so it was not changed.</source>
        <translation>الملف أكبر من أن يُكتب فوقه في مكانه، لذا لم يتغير.</translation>
    </message>
    <message>
        <source>The file could not be cut to its new length.</source>
        <translation>تعذّر قص الملف إلى طوله الجديد.</translation>
    </message>
    <message>
        <source>Cannot save the settings file &quot;%1&quot;.
%2</source>
        <translation>تعذّر حفظ ملف الإعدادات «%1».
%2</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;.
%2</source>
        <translation>تعذّرت قراءة ملف الإعدادات «%1».
%2</translation>
    </message>
    <message>
        <source>The file was left as it is. Mend it in a text editor, then try again.</source>
        <translation>تُرك الملف كما هو. أصلحه في محرر نصوص، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Line %1 names the region &quot;%2&quot;, whose public holidays this program does not know.</source>
        <translation>يذكر السطر %1 المنطقة «%2»، ولا يعرف هذا البرنامج عطلاتها الرسمية.</translation>
    </message>
    <message numerus="yes">
        <source>The file is too large to be a settings file: line %1 does not start within its first %Ln bytes.</source>
        <translation>
            <numerusform>الملف أكبر من أن يكون ملف إعدادات: لا يبدأ السطر %1 ضمن أول %Ln بايت.</numerusform>
            <numerusform>الملف أكبر من أن يكون ملف إعدادات: لا يبدأ السطر %1 ضمن البايت الأول.</numerusform>
            <numerusform>الملف أكبر من أن يكون ملف إعدادات: لا يبدأ السطر %1 ضمن أول بايتين.</numerusform>
            <numerusform>الملف أكبر من أن يكون ملف إعدادات: لا يبدأ السطر %1 ضمن أول %Ln بايتات.</numerusform>
            <numerusform>الملف أكبر من أن يكون ملف إعدادات: لا يبدأ السطر %1 ضمن أول %Ln بايتًا.</numerusform>
            <numerusform>الملف أكبر من أن يكون ملف إعدادات: لا يبدأ السطر %1 ضمن أول %Ln بايت.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was read, but not all of it.
%2</source>
        <translation>قُرئ ملف الإعدادات „%1“، لكن ليس كله.
%2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 و%2 أخرى</translation>
    </message>
    <message>
        <source>Not every holiday name could be read. Names left out: %1, on these lines: %2. Each such line must hold a listed date as month/day/year, a tab and a name of at most %3 characters in UTF-8. All the dates were read. You can mend those lines in a text editor and read the file again; Save would write it without the names that were left out.</source>
        <translation>تعذّرت قراءة بعض أسماء العطلات. الأسماء المتروكة: %1، في هذه الأسطر: %2. يجب أن يحوي كل سطر منها تاريخًا مُدرجًا بصيغة شهر/يوم/سنة، ثم علامة جدولة، ثم اسمًا لا يزيد على %3 حرفًا بترميز UTF-8. قُرئت التواريخ كلها. يمكنك إصلاح هذه الأسطر في محرر نصوص ثم قراءة الملف مجددًا؛ أما الحفظ فسيكتب الملف دون الأسماء المتروكة.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then try again.</source>
        <translation>تعذّر إنشاء مجلده «%1»، لذا لم يُحفظ شيء. تأكد من أنه يمكنك إنشاؤه ومن عدم وجود ملف في مكانه، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then try again.</source>
        <translation>لا يمكنك الكتابة في مجلد البرنامج، ولا يُعرف مجلد لملفاتك الخاصة (ربما يكون متغير البيئة HOME مفقودًا). شغّل البرنامج من حسابك الخاص، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 is being saved by another program (PID %2).</source>
        <translation>يحفظ برنامج آخر الملف %1 الآن (PID %2).</translation>
    </message>
    <message>
        <source>%1 is being saved by another program.</source>
        <translation>يحفظ برنامج آخر الملف %1 الآن.</translation>
    </message>
    <message>
        <source>Nothing was written. Try again once the other program has finished.</source>
        <translation>لم يُكتب شيء. حاول مرة أخرى بعد أن ينتهي البرنامج الآخر.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; does not exist.</source>
        <translation>المجلد &quot;%1&quot; الذي يحتويه غير موجود.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the way to the file is a symbolic link that belongs to another user (%2). Links are followed only when they are your own or the system&apos;s, so it was not followed and nothing was read or changed. Remove the link if you did not make it, then try again.</source>
        <translation>&quot;%1&quot; في الطريق إلى الملف رابط رمزي يملكه مستخدم آخر (%2). لا تُتبع الروابط إلا إذا كانت لك أو للنظام، لذا لم يُتبَع هذا الرابط، فلم يُقرأ شيء ولم يتغير شيء. احذف الرابط إن لم تكن أنت من أنشأه، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The file was replaced by something else during the Save: what now stands in its place is not the file that was written, so the new settings may not be in it. Look at what is there, remove it if you did not put it there, then save again.</source>
        <translation>استُبدل الملف بشيء آخر أثناء الحفظ: ما يقوم الآن في مكانه ليس الملف الذي كُتب، فقد لا تكون الإعدادات الجديدة فيه. انظر ما الموجود هناك، واحذفه إن لم تكن أنت من وضعه، ثم احفظ مرة أخرى.</translation>
    </message>
    <message>
        <source>Not every working day could be read. Lines left out: %1, on these lines: %2. Each such line must hold one date as month/day/year, each date once and at most %3 of them. The other dates were read. You can mend those lines in a text editor and read the file again; Save would write it without them.</source>
        <translation>تعذّرت قراءة بعض أيام العمل. الأسطر المتروكة: %1، وهي: %2. يجب أن يحتوي كل سطر منها على تاريخ واحد بصيغة شهر/يوم/سنة، وكل تاريخ مرة واحدة، وألا يزيد عددها على %3. قُرئت التواريخ الأخرى. يمكنك تصحيح هذه الأسطر في محرر نصوص ثم قراءة الملف من جديد؛ أما «حفظ» فسيكتبه من دونها.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which is gone: there is no such file any more.</source>
        <translation>%1 رابط رمزي إلى %2، ولم يعد ذلك الملف موجودًا.</translation>
    </message>
    <message>
        <source>Not every line of the subscribed calendars could be read. Lines left out: %1, on these lines: %2. The other lines were read. The next refresh of a subscription fetches its days anew; Save would write the file without those lines.</source>
        <translation>تعذّرت قراءة بعض أسطر التقويمات المشترك فيها. الأسطر المتروكة: %1، في الأسطر: %2. قُرئت الأسطر الأخرى. يجلب التحديث التالي للاشتراك أيامه من جديد؛ وسيكتب «حفظ» الملف بدون تلك الأسطر.</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileActions</name>
    <message>
        <source>The file&apos;s changes were merged in, and all is saved.</source>
        <extracomment>Told to a screen reader after Merge and Save.</extracomment>
        <translation>دُمجت تغييرات الملف، وحُفظ كل شيء.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>تم الحفظ.</translation>
    </message>
    <message>
        <source>The file was read.</source>
        <extracomment>Told to a screen reader after Read has read the file.</extracomment>
        <translation>تمت قراءة الملف.</translation>
    </message>
    <message>
        <source>Merge Changes from the Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for taking in the changes another program had saved, when Save merged them.</extracomment>
        <translation>دمج التغييرات من ملف الإعدادات</translation>
    </message>
    <message>
        <source>Read Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for Read.</extracomment>
        <translation>تحميل ملف الإعدادات</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileChoice</name>
    <message>
        <source>Open Settings File…</source>
        <translation>فتح ملف الإعدادات…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As…</source>
        <translation>حفظ الإعدادات باسم…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Recent Settings Files</source>
        <translation>ملفات الإعدادات الأخيرة</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>حفظ الإعدادات باسم</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>فتح ملف الإعدادات</translation>
    </message>
    <message>
        <source>Settings files (*.dat)</source>
        <extracomment>The file dialog&apos;s filters: keep &quot;(*.dat)&quot; and &quot;(*)&quot; as they are.</extracomment>
        <translation>ملفات الإعدادات (*.dat)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileNotice</name>
    <message>
        <source>Until it is read, the window counts with Saturday and Sunday off and no holidays.</source>
        <translation>إلى أن يُحمَّل الملف، تعدّ النافذة بعطلة السبت والأحد ومن دون عطلات.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Button of the notice about the settings file at the bottom of the window: takes the notice away.</extracomment>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Settings file notice</source>
        <extracomment>What a screen reader calls the notice about the settings file at the bottom of the window.</extracomment>
        <translation>تنبيه ملف الإعدادات</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsUndoActions</name>
    <message>
        <source>Undo</source>
        <extracomment>The menu entry while there is nothing to undo; with a change to undo it reads &quot;Undo %1&quot;.</extracomment>
        <translation>تراجع</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>The menu entry while there is nothing to redo; with a change to redo it reads &quot;Redo %1&quot;.</extracomment>
        <translation>إعادة</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The menu entry that undoes a change, %1 its name: &quot;Undo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>تراجع عن %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The menu entry that does an undone change again, %1 its name: &quot;Redo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>إعادة: %1</translation>
    </message>
</context>
<context>
    <name>daytab::StandardButtons</name>
    <message>
        <source>Save</source>
        <extracomment>A box&apos;s button that writes the settings file, as the window&apos;s Save button does: use the same word as that button.</extracomment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>A box&apos;s button that lets the unsaved changes go: &quot;Don&apos;t Save&quot;.</extracomment>
        <translation>عدم الحفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A box&apos;s button that closes it and changes nothing.</extracomment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionActions</name>
    <message>
        <source>Subscribe to Calendar</source>
        <translation>الاشتراك في تقويم</translation>
    </message>
    <message>
        <source>The address of the published calendar (https://, http:// or webcal://):</source>
        <translation>عنوان التقويم المنشور (‏https://‏ أو http://‏ أو webcal://‏):</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 ليس عنوان تقويم: أعطِ عنوانًا يبدأ بـ https://‏ أو http://‏ أو webcal://‏.</translation>
    </message>
    <message>
        <source>The calendar was fetched but could not be shown: %1</source>
        <translation>جُلب التقويم لكن تعذّر عرضه: %1</translation>
    </message>
    <message numerus="yes">
        <source>Subscribed to %1: %Ln days.</source>
        <extracomment>Told once a subscription is stored: its name and how many days it gives.</extracomment>
        <translation>
            <numerusform>تم الاشتراك في %1: لا أيام.</numerusform>
            <numerusform>تم الاشتراك في %1: يوم واحد.</numerusform>
            <numerusform>تم الاشتراك في %1: يومان.</numerusform>
            <numerusform>تم الاشتراك في %1: %Ln أيام.</numerusform>
            <numerusform>تم الاشتراك في %1: %Ln يومًا.</numerusform>
            <numerusform>تم الاشتراك في %1: %Ln يوم.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no keyring to keep the calendar&apos;s password in: it is asked for again when the program starts next.</source>
        <translation>لا توجد حلقة مفاتيح لحفظ كلمة مرور التقويم: ستُطلب مرة أخرى عند تشغيل البرنامج في المرة القادمة.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionFetch</name>
    <message numerus="yes">
        <source>The server took longer than %Ln seconds to send the calendar.</source>
        <translation>
            <numerusform>استغرق الخادم أكثر من %Ln ثانية لإرسال التقويم.</numerusform>
            <numerusform>استغرق الخادم أكثر من ثانية واحدة لإرسال التقويم.</numerusform>
            <numerusform>استغرق الخادم أكثر من ثانيتين لإرسال التقويم.</numerusform>
            <numerusform>استغرق الخادم أكثر من %Ln ثوانٍ لإرسال التقويم.</numerusform>
            <numerusform>استغرق الخادم أكثر من %Ln ثانية لإرسال التقويم.</numerusform>
            <numerusform>استغرق الخادم أكثر من %Ln ثانية لإرسال التقويم.</numerusform>
        </translation>
    </message>
    <message>
        <source>The calendar is larger than %1 MB.</source>
        <translation>التقويم أكبر من %1 ميغابايت.</translation>
    </message>
    <message>
        <source>The server sent the request on more than %1 times.</source>
        <translation>أعاد الخادم توجيه الطلب أكثر من %1 مرات.</translation>
    </message>
    <message>
        <source>The server sent the request on from a secure address (https) to an insecure one (%1), which is not followed.</source>
        <translation>أعاد الخادم توجيه الطلب من عنوان آمن (https) إلى عنوان غير آمن (%1)، ولا يُتّبع ذلك.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is no web address.</source>
        <translation>أعاد الخادم توجيه الطلب إلى %1، وهو ليس عنوان ويب.</translation>
    </message>
    <message>
        <source>The fetch was stopped.</source>
        <translation>أُوقف الجلب.</translation>
    </message>
    <message numerus="yes">
        <source>The server sent nothing for %Ln seconds.</source>
        <translation>
            <numerusform>لم يرسل الخادم شيئًا طوال %Ln ثانية.</numerusform>
            <numerusform>لم يرسل الخادم شيئًا طوال ثانية واحدة.</numerusform>
            <numerusform>لم يرسل الخادم شيئًا طوال ثانيتين.</numerusform>
            <numerusform>لم يرسل الخادم شيئًا طوال %Ln ثوانٍ.</numerusform>
            <numerusform>لم يرسل الخادم شيئًا طوال %Ln ثانية.</numerusform>
            <numerusform>لم يرسل الخادم شيئًا طوال %Ln ثانية.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>أجاب الخادم: %1 %2.</translation>
    </message>
    <message>
        <source>The calendar could not be fetched: %1</source>
        <translation>تعذّر جلب التقويم: %1</translation>
    </message>
    <message>
        <source>The server answered %1 instead of sending the calendar.</source>
        <translation>أجاب الخادم بـ %1 بدلًا من إرسال التقويم.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionPasswordDialog</name>
    <message>
        <source>Calendar Password</source>
        <translation>كلمة مرور التقويم</translation>
    </message>
    <message>
        <source>The server of the calendar %1 asks for a user name and password. The password is kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>يطلب خادم التقويم %1 اسم مستخدم وكلمة مرور. تُحفظ كلمة المرور في حلقة مفاتيح سطح المكتب، ولا تُكتب أبدًا في ملف الإعدادات.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>اسم الم&amp;ستخدم:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;كلمة المرور:</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionText</name>
    <message>
        <source>The calendar %1 could not be refreshed; its last good copy is kept and it will be tried again later.
%2</source>
        <translation>تعذّر تحديث التقويم %1؛ تُحفظ آخر نسخة سليمة منه وستُعاد المحاولة لاحقًا.
%2</translation>
    </message>
    <message>
        <source>The calendar %1 could not be fetched.
%2</source>
        <translation>تعذّر جلب التقويم %1.
%2</translation>
    </message>
    <message>
        <source>The server asks for a user name and password.</source>
        <translation>يطلب الخادم اسم مستخدم وكلمة مرور.</translation>
    </message>
    <message>
        <source>The calendar %1 is no longer published (the server answered 410 Gone). The subscription ends, and its days no longer count.</source>
        <translation>لم يعد التقويم %1 منشورًا (أجاب الخادم 410 Gone). ينتهي الاشتراك ولا تُعدّ أيامه بعد الآن.</translation>
    </message>
    <message>
        <source>The server answered 304 Not Modified to a first fetch.</source>
        <translation>أجاب الخادم 304 Not Modified على جلب أول.</translation>
    </message>
    <message>
        <source>The calendar %1 has not changed.</source>
        <translation>لم يتغيّر التقويم %1.</translation>
    </message>
    <message>
        <source>The new copy gives %1 days where the last good one gave %2: it is taken for a broken calendar.</source>
        <translation>تعطي النسخة الجديدة %1 يومًا بينما أعطت آخر نسخة سليمة %2: تُعدّ تقويمًا تالفًا.</translation>
    </message>
    <message numerus="yes">
        <source>The calendar %1 gives %Ln days (%2).</source>
        <translation>
            <numerusform>لا يعطي التقويم %1 أي يوم (%2).</numerusform>
            <numerusform>يعطي التقويم %1 يومًا واحدًا (%2).</numerusform>
            <numerusform>يعطي التقويم %1 يومين (%2).</numerusform>
            <numerusform>يعطي التقويم %1 %Ln أيام (%2).</numerusform>
            <numerusform>يعطي التقويم %1 %Ln يومًا (%2).</numerusform>
            <numerusform>يعطي التقويم %1 %Ln يوم (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daytab::WeekText</name>
    <message>
        <source>W</source>
        <extracomment>Over the column of ISO week numbers beside the month&apos;s rows: the locale&apos;s usual abbreviation of &quot;week&quot; (&quot;KW&quot; in German), in at most about 22 pixels.</extracomment>
        <translation>أسبوع</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>An ISO week number in words, in tooltips and for screen readers: &quot;Week 13&quot;.</extracomment>
        <translation>الأسبوع %1</translation>
    </message>
</context>
<context>
    <name>daytab::Weekdays</name>
    <message>
        <source>Sunday</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>ح</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>ن</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ث</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ر</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>خ</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ج</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>السبت</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>س</translation>
    </message>
</context>
<context>
    <name>daytab::WindowAnnouncements</name>
    <message>
        <source>Resulting date: %1</source>
        <extracomment>What a screen reader is told when the calculator gives an answer: the date in the answer box (&quot;Resulting date: 1/4/2027&quot;).</extracomment>
        <translation>التاريخ الناتج: %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <extracomment>Told to a screen reader when the title gets its mark &quot;*&quot;: the window shows settings that are not saved.</extracomment>
        <translation>توجد تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>لا توجد تغييرات غير محفوظة</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDatesPane</name>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Button of the working days&apos; page of the holiday list: takes the selected dates off the list of working days. &quot;&amp;&quot; goes before the letter that Alt presses it with.</extracomment>
        <translation>&amp;إزالة</translation>
    </message>
    <message>
        <source>Working days</source>
        <extracomment>The table of the user&apos;s working dates, for a screen reader.</extracomment>
        <translation>أيام العمل</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the working days&apos; table: the date, its weekday, and what the day would be if it were not worked (a weekend day, or the public holiday&apos;s name).</extracomment>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Worked instead of</source>
        <translation>يُعمل فيه بدلًا من</translation>
    </message>
    <message>
        <source>weekend day</source>
        <extracomment>In the working days&apos; table: the date would be a weekend day.</extracomment>
        <translation>عطلة نهاية الأسبوع</translation>
    </message>
    <message>
        <source>(listed as a holiday: not worked)</source>
        <extracomment>In the working days&apos; table: the date is on the holiday list, which wins, so it is not worked.</extracomment>
        <translation>(مُدرج عطلةً: لا يُعمل فيه)</translation>
    </message>
    <message>
        <source>%1 of %2 working days listed</source>
        <extracomment>Above the working days&apos; table: how many working days are listed and how many the list holds, as in &quot;2 of 100 working days listed&quot;.</extracomment>
        <translation>أيام العمل المُدرجة: %1 من %2</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDayText</name>
    <message>
        <source>working day (make-up day, %1)</source>
        <extracomment>A weekend date that the region&apos;s government made a working day in exchange for a day off elsewhere, with the region&apos;s code, as in &quot;working day (make-up day, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>يوم عمل (يوم عمل تعويضي، %1)</translation>
    </message>
    <message>
        <source>working day (%1 worked, public holiday, %2)</source>
        <extracomment>A public holiday of the region that the user works: the holiday&apos;s name and the region&apos;s code, as in &quot;working day (Spring Festival worked, public holiday, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>يوم عمل (يُعمل في %1، عطلة رسمية، %2)</translation>
    </message>
    <message>
        <source>working day (worked weekend day)</source>
        <extracomment>A weekend date that the user made a working day. Lower case: it follows a date.</extracomment>
        <translation>يوم عمل (عطلة نهاية أسبوع يُعمل فيها)</translation>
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
            <numerusform>%Ln يوم عمل</numerusform>
            <numerusform>يوم عمل واحد</numerusform>
            <numerusform>يوما عمل</numerusform>
            <numerusform>%Ln أيام عمل</numerusform>
            <numerusform>%Ln يوم عمل</numerusform>
            <numerusform>%Ln يوم عمل</numerusform>
        </translation>
    </message>
    <message>
        <source>after %1 up to %2</source>
        <extracomment>The second line of the count: which days were counted, as the command line&apos;s --count counts them: those after the first date, up to and including the second.</extracomment>
        <translation>بعد %1 حتى %2</translation>
    </message>
</context>
</TS>
