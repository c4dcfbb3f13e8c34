<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CountWorkingDaysDialog</name>
    <message>
        <source>Count Working Days</source>
        <extracomment>Title of the dialog that counts the working days between two dates.</extracomment>
        <translation>计算工作日</translation>
    </message>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days in the dialog.</extracomment>
        <translation>已计算的工作日</translation>
    </message>
    <message>
        <source>C&amp;ount</source>
        <extracomment>Button of the dialog: counts the working days between the two dates.</extracomment>
        <translation>计算(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <extracomment>The first of the two dates to count between; &amp; marks the key (Alt+F).</extracomment>
        <translation>起始(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <extracomment>The second of the two dates to count between; &amp; marks the key (Alt+T).</extracomment>
        <translation>截止(&amp;T)：</translation>
    </message>
</context>
<context>
    <name>MonthViewAccessible</name>
    <message>
        <source>No date</source>
        <extracomment>What a screen reader says for an empty cell of the month view.</extracomment>
        <translation>无日期</translation>
    </message>
    <message>
        <source>non-working day</source>
        <extracomment>What a screen reader says after a weekday&apos;s name or a date: whether it is a working day. Lower case, as it follows the name.</extracomment>
        <translation>非工作日</translation>
    </message>
    <message>
        <source>working day</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>working day, other month</source>
        <translation>工作日，其他月份</translation>
    </message>
    <message>
        <source>non-working day, other month</source>
        <translation>非工作日，其他月份</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>What a screen reader says of a holiday with a name, after its date: %1 whether it is a working day, %2 the name (&quot;non-working day; Christmas Day&quot;, &quot;non-working day; Easter Monday (public holiday, DE-BY)&quot;).</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader is told of a day just marked: its date (or weekday) and its description, &quot;Friday, January 1, 2027: non-working day&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1, today</source>
        <extracomment>What a screen reader says of today&apos;s cell after its description: &quot;working day, today&quot;. Lower case, as it follows the description.</extracomment>
        <translation>%1，今天</translation>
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
        <translation>这不是日期。请输入日期，例如 %1。</translation>
    </message>
    <message>
        <source>The number of working days must lie from %1 to %2.</source>
        <translation>工作日天数必须在 %1 到 %2 之间。</translation>
    </message>
</context>
<context>
    <name>daytab::CommandLine</name>
    <message>
        <source>Print the date N working days after each DATE, or after each date read from standard input, one a line, when no DATE is given.</source>
        <translation>逐行输出每个 DATE 之后第 N 个工作日的日期；未给出 DATE 时，对从标准输入读取的每个日期输出。</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The name of --add&apos;s and --subtract&apos;s value in --help: a count of working days.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Print the number of working days after FROM up to and including TO (negative when TO lies before FROM).</source>
        <translation>输出 FROM 之后直到 TO（含）的工作日天数（TO 早于 FROM 时为负数）。</translation>
    </message>
    <message>
        <source>Read the weekend days and holidays from FILE instead of the file the window&apos;s Read reads.</source>
        <translation>从 FILE 读取周末和节假日，而不是从窗口中“读取”所读的文件读取。</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of an option&apos;s value in --help: a file&apos;s name.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Print dates in the locale&apos;s short form instead of YYYY-MM-DD.</source>
        <translation>以区域设置的短日期格式而不是 YYYY-MM-DD 输出日期。</translation>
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
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 is not a date; give it as YYYY-MM-DD or in your locale&apos;s short form, such as %2.</source>
        <translation>%1 不是日期；请以 YYYY-MM-DD 或您所在区域的短日期格式（例如 %2）给出。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>请尝试执行“%1 --help”来获取更多信息。</translation>
    </message>
    <message>
        <source>--settings needs the name of a file.</source>
        <translation>--settings 需要一个文件名。</translation>
    </message>
    <message numerus="yes">
        <source>--count needs two dates, FROM and TO, not %Ln.</source>
        <translation>
            <numerusform>--count 需要两个日期 FROM 和 TO，而不是 %Ln 个。</numerusform>
        </translation>
    </message>
    <message>
        <source>The count %1 is not a number from -32768 to 32767.</source>
        <translation>天数 %1 不是 -32768 到 32767 之间的数。</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and no holidays.</source>
        <translation>没有设置文件 %1；按周六、周日休息且无节假日计算。</translation>
    </message>
    <message>
        <source>Cannot write the answers to standard output.</source>
        <translation>无法将答案写入标准输出。</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>A line of standard input, by its number, and what is wrong with it.</extracomment>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Add the holidays of the iCalendar file FILE to the settings file, as the window&apos;s Save writes it.</source>
        <translation>将 iCalendar 文件 FILE 中的节假日添加到设置文件中，格式与窗口中“保存”写入的相同。</translation>
    </message>
    <message>
        <source>A-B</source>
        <extracomment>The name of --years&apos; value in --help: two years, the first and the last.</extracomment>
        <translation>A-B</translation>
    </message>
    <message>
        <source>Write the holidays of the settings file to the iCalendar file FILE.</source>
        <translation>将设置文件中的节假日写入 iCalendar 文件 FILE。</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off and no holidays.</source>
        <translation>没有设置文件 %1；以周六、周日休息且无节假日开始。</translation>
    </message>
    <message>
        <source>Print the date N working days before each DATE, or before each date read from standard input, one a line, when no DATE is given.</source>
        <translation>输出每个 DATE 之前 N 个工作日的日期；未给出 DATE 时，对从标准输入逐行读取的每个日期输出。</translation>
    </message>
    <message>
        <source>The start dates for --add and --subtract, or FROM and TO for --count.</source>
        <translation>--add 和 --subtract 的起始日期，或 --count 的 FROM 和 TO。</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 给出了多次。</translation>
    </message>
    <message>
        <source>%1 needs the name of one file.</source>
        <translation>%1 需要一个文件名。</translation>
    </message>
    <message>
        <source>%1 takes no dates: %2.</source>
        <translation>%1 不接受日期：%2。</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together. Only one of %3 can be given.</source>
        <translation>%1 和 %2 不能同时使用。%3 中只能给出一个。</translation>
    </message>
    <message>
        <source>%1 belongs to no option. Give --add N or --count FROM TO before the dates, or --import FILE or --export FILE.</source>
        <translation>%1 不属于任何选项。请在日期前给出 --add N 或 --count FROM TO，或给出 --import FILE 或 --export FILE。</translation>
    </message>
    <message>
        <source>%1 is no option. A date that starts with &quot;-&quot; must follow &quot;--&quot;, as in: %2 --add 5 -- %3</source>
        <translation>%1 不是选项。以“-”开头的日期必须放在“--”之后，例如：%2 --add 5 -- %3</translation>
    </message>
    <message>
        <source>line %1 is too long: a line may hold at most %2 bytes.</source>
        <translation>第 %1 行太长：一行最多 %2 字节。</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --add counts forward, from the first working day on or after each date. To count back, use --subtract.</source>
        <translation>数量 %1 按 0 处理：--add 向后数，从每个日期当天或之后的第一个工作日开始。要向前倒数，请使用 --subtract。</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --subtract counts back, from the last working day on or before each date. To count forward, use --add.</source>
        <translation>数量 %1 按 0 处理：--subtract 向前倒数，从每个日期当天或之前的最后一个工作日开始。要向后数，请使用 --add。</translation>
    </message>
    <message>
        <source>The date that lies N working days after each DATE, one a line.  A DATE on a weekend day or a holiday counts from the first working day after it; a count of 0 or less answers with that working day.  N is read as the window&apos;s count box reads it (the number at its start, a fraction cut off) and must lie from -32768 to 32767.</source>
        <translation>每个 DATE 之后第 N 个工作日的日期，每行一个。落在周末或节假日的 DATE 从其后的第一个工作日开始计算；天数为 0 或更小时，答案就是该工作日。N 的读取方式与窗口中的天数框相同（取开头的数字，舍去小数部分），且必须在 -32768 到 32767 之间。</translation>
    </message>
    <message>
        <source>The date that lies N working days before each DATE, the mirror of --add: a DATE on a weekend day or a holiday counts from the last working day before it.</source>
        <translation>每个 DATE 之前 N 个工作日的日期，与 --add 相反：落在周末或节假日的 DATE 从它之前的最后一个工作日开始数。</translation>
    </message>
    <message>
        <source>Writes the holidays as an iCalendar file, one whole-day event each.</source>
        <translation>将节假日写入 iCalendar 文件，每个节假日为一个全天事件。</translation>
    </message>
    <message>
        <source>The number of working days after FROM up to and including TO; FROM itself is never counted.  Spreadsheet NETWORKDAYS counts FROM as well, and numpy&apos;s busday_count counts FROM but not TO, so their numbers can differ from this one by one.</source>
        <translation>FROM 之后直到 TO（含）的工作日天数；FROM 本身从不计入。电子表格的 NETWORKDAYS 也计入 FROM，而 numpy 的 busday_count 计入 FROM 但不计入 TO，因此它们的结果可能与此相差一。</translation>
    </message>
    <message>
        <source>Answers the working-day calculator in the terminal, with the weekend days and holidays of the settings file.</source>
        <translation>使用设置文件中的周末和节假日，在终端中回答工作日计算器的问题。</translation>
    </message>
    <message>
        <source>Dates are read as YYYY-MM-DD or in any form the window&apos;s start box reads in your locale.</source>
        <translation>日期按 YYYY-MM-DD 读取，或按窗口的起始日期框在您的区域设置下能读取的任何格式读取。</translation>
    </message>
    <message>
        <source>A date that starts with &quot;-&quot; goes after &quot;--&quot;.</source>
        <translation>以“-”开头的日期放在“--”之后。</translation>
    </message>
    <message>
        <source>Without DATE, --add and --subtract read the dates from standard input and write one line for each line read: the answer, or an empty line when there is none, with the reason and the line&apos;s number on standard error.</source>
        <translation>未给出 DATE 时，--add 和 --subtract 从标准输入读取日期，每读一行就写一行：答案，或没有答案时写空行，原因和行号写到标准错误输出。</translation>
    </message>
    <message>
        <source>Without --settings the program reads the file the window&apos;s Read reads; when there is none it counts with Saturday and Sunday off and no holidays, and says so on standard error.</source>
        <translation>不带 --settings 时，程序读取窗口中“读取”所读的文件；没有该文件时，按周六、周日休息且无节假日计算，并在标准错误输出中说明。</translation>
    </message>
    <message>
        <source>Without options the program opens its window; given only the name of an .ics file, it opens the window and imports the file&apos;s holidays there.</source>
        <translation>不带选项时程序打开其窗口；只给出一个 .ics 文件名时，程序打开窗口并在其中导入该文件的节假日。</translation>
    </message>
    <message>
        <source>Exit status: 0 when every question was answered, 1 when the settings file cannot be read or a line of standard input got no answer, 2 for a wrong use of the options.</source>
        <translation>退出状态：所有问题都得到回答时为 0，无法读取设置文件或标准输入的某行没有答案时为 1，选项用法错误时为 2。</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie before %2.</source>
        <translation>%1 没有答案：结果将早于 %2。</translation>
    </message>
    <message>
        <source>Adds the holidays of an iCalendar file to the settings file, all of them or none, and says how many were added, already listed or skipped.  Only the days in the years A to B count, or in this year and the next, of single events and repeating ones alike; the days outside are counted apart.  --years all takes every year the file&apos;s dates reach, a repeating event without an end up to 2050.  Properties that carry no dates and cannot be read (such as an empty DESCRIPTION) are left out and counted; a damaged date refuses the file and names its line.</source>
        <translation>将 iCalendar 文件中的节假日添加到设置文件中（要么全部添加，要么一个都不添加），并说明添加了多少、已在列表中的有多少、跳过了多少。无论单次事件还是重复事件，都只计 A 年到 B 年（或今年和明年）内的日期；范围之外的日期另行统计。--years all 取文件日期涉及的所有年份，没有结束的重复事件计到 2050 年。无法读取且不含日期的属性（例如空的 DESCRIPTION）会被略过并计数；损坏的日期会使文件被拒绝，并指出其所在行。</translation>
    </message>
    <message>
        <source>The years %1 are in the wrong order: give the first year first, as in %2-%3.</source>
        <translation>年份 %1 的顺序颠倒了：请先给出第一年，例如 %2-%3。</translation>
    </message>
    <message>
        <source>It has no entry %1: it is not this program&apos;s window library.</source>
        <translation>它没有入口 %1：不是本程序的窗口库。</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 could not be loaded.
%2</source>
        <translation>无法打开窗口：无法加载其库 %1。
%2</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 is missing. It was looked for as %2. Install the program again, or copy the library beside the program.</source>
        <translation>无法打开窗口：缺少其库 %1。查找位置为 %2。请重新安装程序，或将该库复制到程序旁边。</translation>
    </message>
    <message>
        <source>%1 lies outside the calendar, which runs from %2 to %3.</source>
        <translation>%1 超出日历范围（%2 至 %3）。</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie after %2.</source>
        <translation>%1 没有答案：结果将晚于 %2。</translation>
    </message>
    <message>
        <source>Count the public holidays of the region CODE (such as DE-BY) instead of the settings file&apos;s region; none counts none.</source>
        <translation>按地区 CODE（例如 DE-BY）的公共假日计算，而不是设置文件中的地区；none 表示不计任何地区假日。</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Write the region CODE into the settings file, as the window&apos;s Save writes it; none removes it.</source>
        <translation>将地区 CODE 写入设置文件，写法与窗口中的“保存”相同；none 表示将其删除。</translation>
    </message>
    <message>
        <source>List the regions whose public holidays are built in: the code, the name and the years with data.</source>
        <translation>列出内置公共假日的地区：代码、名称以及有数据的年份。</translation>
    </message>
    <message>
        <source>--region does not go with %1.</source>
        <translation>--region 不能与 %1 一起使用。</translation>
    </message>
    <message>
        <source>There are no public holidays for the region %1; give a code that --regions lists, such as DE-BY, or none.</source>
        <translation>没有地区 %1 的公共假日；请给出 --regions 列出的代码（例如 DE-BY）或 none。</translation>
    </message>
    <message>
        <source>%1 is not a date: %2 is a %3, not a %4.</source>
        <translation>%1 不是日期：%2 是%3，不是%4。</translation>
    </message>
    <message>
        <source>Remove the holidays before DATE from the settings file, as the window&apos;s Save writes it, and say how many were removed.</source>
        <translation>从设置文件中删除 DATE 之前的节假日（按窗口中“保存”的格式写入），并说明删除了多少个。</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Removes every holiday before DATE, saves the settings file and says how many were removed.</source>
        <translation>删除 DATE 之前的所有节假日，保存设置文件，并说明删除了多少个。</translation>
    </message>
    <message>
        <source>--import names each date it adds after the SUMMARY of its events (a date already listed keeps its own name) and then lists the dates added as --list does; --export writes each holiday&apos;s name as its event&apos;s SUMMARY.</source>
        <translation>--import 以事件的 SUMMARY 为所添加的每个日期命名（已在列表中的日期保留自己的名称），然后像 --list 一样列出所添加的日期；--export 将每个节假日的名称写为其事件的 SUMMARY。</translation>
    </message>
    <message>
        <source>Nothing to do: give --add N or --count FROM TO, --import FILE or --export FILE, --list or --remove-before DATE.</source>
        <translation>无事可做：请给出 --add N 或 --count FROM TO、--import FILE 或 --export FILE、--list 或 --remove-before DATE。</translation>
    </message>
    <message>
        <source>Holidays removed: %1, still listed: %2</source>
        <translation>已删除的节假日：%1，仍在列表中：%2</translation>
    </message>
    <message>
        <source>Print the holidays of the settings file, one a line: the date as YYYY-MM-DD, a tab, the weekday in English, a tab and the name; then the working days, each with a fourth field &quot;working&quot;.</source>
        <translation>列出设置文件中的节假日，每行一个：YYYY-MM-DD 格式的日期、制表符、英文星期名、制表符和名称；随后列出工作日，每行带第四个字段“working”。</translation>
    </message>
    <message>
        <source>Make DATE a working day in the settings file, as the window&apos;s Working Day does: a weekend date or a public holiday becomes a working date.</source>
        <translation>像窗口中的“工作日”一样，在设置文件中把 DATE 设为工作日：周末或公共假日变为工作日。</translation>
    </message>
    <message>
        <source>Make DATE a non-working day in the settings file, as the window&apos;s Non-Working Day does: a working date is taken off its list.</source>
        <translation>像窗口中的“非工作日”一样，在设置文件中把 DATE 设为非工作日：将其从工作日列表中移除。</translation>
    </message>
    <message>
        <source>Prints the holidays, one a line: YYYY-MM-DD, a tab, the weekday in English, a tab and the holiday&apos;s name (empty when it has none).  Prints nothing when there are none.  The working days (weekend dates and public holidays that are worked) follow on lines of their own with a fourth field, &quot;working&quot;: 2026-02-14, Saturday, the name (&quot;Make-up day (CN)&quot; for a region&apos;s, empty for your own) and &quot;working&quot;, separated by tabs.</source>
        <translation>列出节假日，每行一个：YYYY-MM-DD、制表符、英文星期名、制表符和节假日名称（没有名称时为空）。没有节假日时不输出任何内容。工作日（需要上班的周末和公共假日）随后另起一行，带第四个字段“working”：2026-02-14、Saturday、名称（地区的调休日为“Make-up day (CN)”，您自己的为空）和“working”，以制表符分隔。</translation>
    </message>
    <message>
        <source>--work makes DATE a working day, as the window&apos;s Working Day does: a weekend date or a public holiday of the region becomes a working date, which --add, --subtract and --count then count; a holiday on DATE is taken off the list.  --no-work undoes it, as Non-Working Day does: a working date is taken off its list, and any other working day becomes a holiday.  Both save the settings file and say what DATE now is.</source>
        <translation>--work 像窗口中的“工作日”一样把 DATE 设为工作日：周末或本地区的公共假日变为工作日，--add、--subtract 和 --count 随即将其计入；DATE 上的节假日会从列表中移除。--no-work 像“非工作日”一样撤销：将其从工作日列表中移除，其他工作日则变为节假日。两者都会保存设置文件，并说明 DATE 现在是什么日子。</translation>
    </message>
    <message>
        <source>Cannot add more working days: the list holds %1 already. Remove some with --no-work first.</source>
        <translation>无法添加更多工作日：列表中已有 %1 个。请先用 --no-work 移除一些。</translation>
    </message>
    <message>
        <source>Cannot add more holidays: the list holds %1 already. Remove some with --remove-before first.</source>
        <translation>无法添加更多节假日：列表中已有 %1 个。请先用 --remove-before 删除一些。</translation>
    </message>
    <message>
        <source>%1 is a working day.</source>
        <translation>%1 是工作日。</translation>
    </message>
    <message>
        <source>%1 is a non-working day.</source>
        <translation>%1 是非工作日。</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s bank holidays too.</source>
        <translation>与 --region 或 --set-region 一起使用：同时计入该地区的银行假日。</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s optional days off too.</source>
        <translation>与 --region 或 --set-region 一起使用：同时计入该地区的可选假日。</translation>
    </message>
    <message>
        <source>With a region, --add, --subtract and --count count its public holidays too, and warn when an answer lies outside the years with data or in years whose holidays are only estimated.  --list and --export give its public holidays after the list, in the years A to B or in this year and the next, each name followed by the code in brackets.  --bank-holidays and --optional-days count its bank holidays and optional days off too.</source>
        <translation>指定地区后，--add、--subtract 和 --count 也会计入该地区的公共假日，并在答案超出有数据的年份或落在假日仅为估算的年份时发出警告。--list 和 --export 在列表之后给出该地区 A 年到 B 年（或今年和明年）的公共假日，每个名称后附带括号中的代码。--bank-holidays 和 --optional-days 同时计入其银行假日和可选假日。</translation>
    </message>
    <message>
        <source>Lists the regions whose public holidays are built in, from date-holidays and chinese-days: the ISO code, the name and the years with data, one a line, and for a region whose later years are estimated, the last year with official data.</source>
        <translation>列出内置公共假日（来自 date-holidays 和 chinese-days）的地区：ISO 代码、名称以及有数据的年份，每行一个；对于后续年份为估算的地区，还给出有官方数据的最后一年。</translation>
    </message>
    <message>
        <source>Writes the region into the settings file: its public holidays then count as non-working days, as a region chosen in the window does; with --bank-holidays or --optional-days, those days too.  --set-region none removes it.  --region CODE uses a region for one run, in place of the file&apos;s.</source>
        <translation>将地区写入设置文件：此后其公共假日按非工作日计算，与在窗口中选择地区的效果相同；加上 --bank-holidays 或 --optional-days 时，这些日子也计入。--set-region none 将其删除。--region CODE 只在本次运行中使用该地区，代替文件中的地区。</translation>
    </message>
    <message>
        <source>%1 goes with --region or --set-region.</source>
        <translation>%1 需与 --region 或 --set-region 一起使用。</translation>
    </message>
    <message>
        <source>%1 needs a region, not none.</source>
        <translation>%1 需要一个地区，不能是 none。</translation>
    </message>
    <message>
        <source>With --import: take the dates of the years A to B instead of this year and the next; a single year A takes that year alone; &quot;all&quot; takes every year the file&apos;s dates reach.</source>
        <translation>与 --import 一起使用：取 A 年到 B 年（而不是今年和明年）的日期；只给一个年份 A 时只取这一年；“all”取文件日期涉及的所有年份。</translation>
    </message>
    <message>
        <source>There is no calendar file &quot;%1&quot;.</source>
        <translation>没有日历文件“%1”。</translation>
    </message>
    <message>
        <source>The calendar file &quot;%1&quot; cannot be read.</source>
        <translation>无法读取日历文件“%1”。</translation>
    </message>
    <message>
        <source>The years %1 are neither one year nor two years from 1 to 9999, such as 2027 or 2027-2028.</source>
        <translation>年份 %1 既不是一个年份，也不是 1 到 9999 之间的两个年份（例如 2027 或 2027-2028）。</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>没有设置文件 %1；按周六、周日休息并计入 %2 的法定节假日计算。</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off, an empty holiday list and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>没有设置文件 %1；以周六、周日休息、空的节假日列表和 %2 的法定节假日开始。</translation>
    </message>
    <message>
        <source>Subscribe to the calendar published at URL (https://, http:// or webcal://): fetch it, keep its days in the settings file and count them besides the holiday list.</source>
        <translation>订阅发布在 URL 的日历（https://、http:// 或 webcal://）：获取它，将其日期保存在设置文件中，并在假日列表之外计入。</translation>
    </message>
    <message>
        <source>URL</source>
        <extracomment>The name of an option&apos;s value in --help: a web address.</extracomment>
        <translation>URL</translation>
    </message>
    <message>
        <source>List the subscribed calendars: the address, the name, the days kept, the last good fetch and the next one due.</source>
        <translation>列出订阅的日历：地址、名称、保存的天数、上次成功获取的时间和下次应获取的时间。</translation>
    </message>
    <message>
        <source>Fetch every subscribed calendar now and keep the new copies.</source>
        <translation>立即获取每个订阅的日历并保存新副本。</translation>
    </message>
    <message>
        <source>End the subscription to the calendar at URL.</source>
        <translation>取消对 URL 处日历的订阅。</translation>
    </message>
    <message>
        <source>Subscribes to a calendar that is published at an address, as companies, schools and governments publish their closing days: fetches it, says what it gives as --import does, and keeps the last good copy of its days in the settings file, apart from the holiday list.  Its days count as non-working days, in this year and the next at each fetch unless --years fixes the years.  --refresh fetches every subscription again (asking the server only for a changed copy); a fetch that fails or gives a broken calendar keeps the last good copy and says so.  --subscriptions lists them, --unsubscribe URL ends one.  --add, --subtract, --count and --list use the last good copies and never wait for the network.</source>
        <translation>订阅发布在某个地址的日历，就像公司、学校和政府发布其停业日那样：获取它，像 --import 一样说明其内容，并将其日期的最后一份完好副本保存在设置文件中，与假日列表分开。其日期计为非工作日，每次获取时取当年和次年，除非 --years 固定了年份。--refresh 重新获取每个订阅（只向服务器请求已更改的副本）；获取失败或得到损坏的日历时，会保留最后一份完好副本并予以说明。--subscriptions 列出订阅，--unsubscribe URL 取消一个订阅。--add、--subtract、--count 和 --list 使用最后的完好副本，从不等待网络。</translation>
    </message>
    <message>
        <source>--years goes with --import, --export, --list and --subscribe only.</source>
        <translation>--years 只能与 --import、--export、--list 和 --subscribe 一起使用。</translation>
    </message>
    <message>
        <source>Subscribed to the calendar at %1.</source>
        <translation>已订阅 %1 处的日历。</translation>
    </message>
    <message>
        <source>Subscribed to the calendar %1 at %2.</source>
        <translation>已订阅 %2 处的日历 %1。</translation>
    </message>
    <message>
        <source>Days: %1 (%2)</source>
        <translation>天数：%1（%2）</translation>
    </message>
    <message>
        <source>On your holiday list already: %1, on weekend days: %2</source>
        <translation>已在您的假日列表中：%1，落在周末：%2</translation>
    </message>
    <message>
        <source>They count besides your holiday list and take none of its room.</source>
        <translation>它们在假日列表之外计入，不占用列表的名额。</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 不是日历地址：请给出以 https://、http:// 或 webcal:// 开头的地址。</translation>
    </message>
    <message>
        <source>There are %1 subscriptions already, as many as the settings file keeps. Remove one with --unsubscribe first.</source>
        <translation>已有 %1 个订阅，达到设置文件可保存的上限。请先用 --unsubscribe 删除一个。</translation>
    </message>
    <message>
        <source>There are no subscriptions to refresh.</source>
        <translation>没有要刷新的订阅。</translation>
    </message>
    <message>
        <source>There is no subscription to %1.</source>
        <translation>没有对 %1 的订阅。</translation>
    </message>
    <message>
        <source>The subscription to %1 was removed.</source>
        <translation>已删除对 %1 的订阅。</translation>
    </message>
    <message>
        <source>warning: there is no keyring to keep the password in: it is asked for again at each fetch.</source>
        <translation>警告：没有可保存密码的密钥环；每次获取时都会再次询问密码。</translation>
    </message>
    <message>
        <source>Give the command on a terminal to type them; the password is then kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>请在终端中执行该命令以输入它们；密码随后保存在桌面的密钥环中，绝不写入设置文件。</translation>
    </message>
    <message>
        <source>The calendar at %1 asks for a user name and password.</source>
        <translation>位于 %1 的日历要求提供用户名和密码。</translation>
    </message>
    <message>
        <source>User name: </source>
        <extracomment>Asked on the terminal; the user name offered is in brackets, taken by pressing Enter.</extracomment>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>User name [%1]: </source>
        <translation>用户名［%1］：</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>warning: public holidays of %1 are known for %2–%3 only; days outside those years are counted without them.</source>
        <extracomment>%1 a region&apos;s code, %2–%3 the years of its data.</extracomment>
        <translation>警告：%1 的公共假日仅有 %2–%3 年的数据；这些年份之外的日期按没有公共假日计算。</translation>
    </message>
    <message>
        <source>warning: the public holidays of %1 after %2 are estimated, as the official list for those years is not published yet; they are counted as the rules give them.</source>
        <extracomment>%1 a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>警告：%1 在 %2 年之后的公共假日为估算（这些年份的官方安排尚未公布）；这些假日按规则推算计入。</translation>
    </message>
</context>
<context>
    <name>daytab::DateText</name>
    <message>
        <source>MMM yyyy</source>
        <extracomment>The month title above the month view, as a date format: MMM is the abbreviated name of the month, MMMM its full name (both as they stand alone, in the nominative), M its number and yyyy the year; text in single quotes is shown as it stands. The title must fit in about 170 pixels.</extracomment>
        <translation>yyyy年M月</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <extracomment>The month on display as a screen reader says it, as a date format: MMMM is the full name of the month (as it stands alone, in the nominative), M its number and yyyy the year; text in single quotes is shown as it stands.</extracomment>
        <translation>yyyy年M月</translation>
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
        <translation>退出</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: writes the weekend days and holidays to the settings file. Short: the button is about 57 pixels wide.</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: loads the weekend days and holidays from the settings file, in place of those the window shows. Short: the button is about 57 pixels wide.</extracomment>
        <translation>读取</translation>
    </message>
    <message>
        <source>Previous year</source>
        <extracomment>What a screen reader says for the buttons &quot;&lt;&lt;&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; and &quot;&gt;&gt;&quot;.</extracomment>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>Month/Year</source>
        <extracomment>Stands in the month title only until the first month is shown.</extracomment>
        <translation>年/月</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>月视图</translation>
    </message>
    <message>
        <source>Make</source>
        <extracomment>Caption of the frame that holds the two choices &quot;Working Day&quot; and &quot;Non-Working Day&quot;: a click on one makes the selected day or weekday that (as in &quot;Make it a working day&quot;). One short word or two.</extracomment>
        <translation>设为</translation>
    </message>
    <message>
        <source>Working Day</source>
        <extracomment>A choice that makes the selected date, or every such weekday, a working day. At most about 89 pixels wide.</extracomment>
        <translation>工作日(W)</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <extracomment>A choice that makes the selected date a holiday, or every such weekday a weekend day. At most about 89 pixels wide.</extracomment>
        <translation>非工作日(N)</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <extracomment>What a screen reader says for the arrow that marks the status of the selection.</extracomment>
        <translation>显示为工作日</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>显示为非工作日</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <extracomment>Caption of the frame of the calculator: a start date plus a number of working days gives the resulting date. At most about 110 pixels.</extracomment>
        <translation>工作日计算器</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>Between the start date above it and the number of working days below it: the start date plus that many working days. About 41 pixels.</extracomment>
        <translation>加上</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>工作日天数</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <extracomment>Stands after the box with the number of working days, as the unit of that number (&quot;5 working days&quot;). About 57 pixels.</extracomment>
        <translation>个工作日</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>结果日期</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <extracomment>The holiday list is full (it holds at most 100 dates).</extracomment>
        <translation>无法添加更多节假日。</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Title of the box that says the list of working dates is full.
----------
Title of the box that says the holiday list is full.</extracomment>
        <translation>警告</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <extracomment>The key of the choice &quot;Working Day&quot;: Alt and a letter of its translated caption, not one of the other choice&apos;s key. Where the caption has no letter the keyboard types (Japanese, Chinese), the caption shows the letter in brackets, as in &quot;営業日(W)&quot;.</extracomment>
        <translation>Alt+W</translation>
        <extra-caption>Working Day</extra-caption>
    </message>
    <message>
        <source>Alt+N</source>
        <extracomment>The key of the choice &quot;Non-Working Day&quot;: Alt and a letter of its translated caption, not one of the other choice&apos;s key. Where the caption has no letter the keyboard types (Japanese, Chinese), the caption shows the letter in brackets, as in &quot;休業日(N)&quot;.</extracomment>
        <translation>Alt+N</translation>
        <extra-caption>Non-Working Day</extra-caption>
    </message>
    <message>
        <source>Current status of the selection</source>
        <translation>所选内容的当前状态</translation>
    </message>
    <message>
        <source>Cannot Add More Working Days</source>
        <extracomment>The list of working dates is full (it holds at most 100 dates).</extracomment>
        <translation>无法添加更多工作日。</translation>
    </message>
    <message>
        <source>Mark Every %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a working day: &quot;Mark Every Saturday Working&quot;.</extracomment>
        <translation>将每个%1设为工作日</translation>
    </message>
    <message>
        <source>Mark Every %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a weekend day: &quot;Mark Every Saturday Non-Working&quot;.</extracomment>
        <translation>将每个%1设为非工作日</translation>
    </message>
    <message>
        <source>Mark %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a working day: &quot;Mark 14/02/2026 Working&quot;.</extracomment>
        <translation>将 %1 设为工作日</translation>
    </message>
    <message>
        <source>Mark %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a non-working day: &quot;Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>将 %1 设为非工作日</translation>
    </message>
    <message>
        <source>Holiday List…</source>
        <translation>节假日列表…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::FileQuestions</name>
    <message>
        <source>%1 holds 1 holiday and a weekend that this window has not read.</source>
        <translation>%1 中有此窗口尚未读取的 1 个节假日和周末设置。</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays and a weekend that this window has not read.</source>
        <translation>
            <numerusform>%1 中有此窗口尚未读取的 %Ln 个节假日和周末设置。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds 1 holiday that this window has not read.</source>
        <translation>%1 中有此窗口尚未读取的 1 个节假日。</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays that this window has not read.</source>
        <translation>
            <numerusform>%1 中有此窗口尚未读取的 %Ln 个节假日。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds a weekend that this window has not read.</source>
        <translation>%1 中有此窗口尚未读取的周末设置。</translation>
    </message>
    <message>
        <source>%1 gives 1 holiday another name than this window does.</source>
        <translation>%1 中有 1 个节假日的名称与此窗口中的不同。</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %Ln holidays other names than this window does.</source>
        <translation>
            <numerusform>%1 中有 %Ln 个节假日的名称与此窗口中的不同。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no region, unlike this window.</source>
        <translation>%1 中没有设置地区，与此窗口不同。</translation>
    </message>
    <message>
        <source>%1 holds the region %2, which this window has not read.</source>
        <translation>%1 中设置了此窗口尚未读取的地区 %2。</translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the holidays that this window shows.</source>
        <translation>
            <numerusform>此窗口显示的节假日中有 %Ln 个已不在 %1 中。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed since this window last read or saved it.</source>
        <translation>自此窗口上次读取或保存以来，%1 已被更改。</translation>
    </message>
    <message>
        <source>Merge and Save keeps the changes of both. Replace writes only what this window shows.</source>
        <translation>“合并并保存”会保留双方的更改。“替换”只写入此窗口显示的内容。</translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln holidays, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>无法合并：合并后将有 %Ln 个节假日，超过列表可容纳的 %1 个。“替换”只写入此窗口显示的内容。</numerusform>
        </translation>
    </message>
    <message>
        <source>The two cannot be merged: together they would make all seven days of the week weekend days. Replace writes only what this window shows.</source>
        <translation>无法合并：合并后一周七天将全部成为周末。“替换”只写入此窗口显示的内容。</translation>
    </message>
    <message>
        <source>Replace writes the settings this window shows in its place. Cancel leaves the file as it is.</source>
        <translation>“替换”会用此窗口显示的设置取代该文件。“取消”则保持文件原样。</translation>
    </message>
    <message>
        <source>Merge and Save</source>
        <extracomment>Button: writes the window&apos;s changes and the file&apos;s together into the file.</extracomment>
        <translation>合并并保存</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button: writes what the window shows over the file, dropping the file&apos;s changes.</extracomment>
        <translation>替换</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and read the file?</source>
        <translation>要放弃未保存的更改并读取文件吗？</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and loads the settings file, as the window&apos;s &quot;Read&quot; button does; use the same word as that button.</extracomment>
        <translation>读取</translation>
    </message>
    <message>
        <source>The weekend days or holidays have changed since they were last saved or read. Save them before the program ends?</source>
        <translation>自上次保存或读取以来，周末或节假日已更改。要在程序退出前保存吗？</translation>
    </message>
    <message>
        <source>%1 holds 1 working day that this window has not read.</source>
        <translation>%1 中有此窗口尚未读取的 1 个工作日。</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln working days that this window has not read.</source>
        <translation>
            <numerusform>%1 中有此窗口尚未读取的 %Ln 个工作日。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the working days that this window shows.</source>
        <translation>
            <numerusform>此窗口显示的工作日中有 %Ln 个已不在 %1 中。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln working days, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>无法合并：两者合起来将有 %Ln 个工作日，超过列表最多可容纳的 %1 个。“替换”只写入此窗口显示的内容。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was saved. Create that file again, or remove the link so that Save writes a file of its own in its place, then save again.</source>
        <translation>未保存任何内容。请重新创建该文件，或删除该链接，让“保存”在原处写入自己的文件，然后再保存一次。</translation>
    </message>
    <message>
        <source>%1 holds subscribed calendars, or copies of them, that this window has not read.</source>
        <translation>%1 包含此窗口尚未读取的订阅日历或其副本。</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and open %1?</source>
        <extracomment>%1 the settings file to open.</extracomment>
        <translation>要放弃未保存的更改并打开 %1 吗？</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and opens another settings file, as &quot;Open Settings File…&quot; in the month view&apos;s menu does.</extracomment>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendar</name>
    <message>
        <source>(without a name)</source>
        <translation>（无名称）</translation>
    </message>
    <message>
        <source>Skipped, events with times of day (meetings): %1</source>
        <translation>跳过的带时间的事件（会议）：%1</translation>
    </message>
    <message>
        <source>Skipped, cancelled events: %1</source>
        <translation>跳过的已取消事件：%1</translation>
    </message>
    <message>
        <source>Skipped, events without a date: %1</source>
        <translation>跳过的无日期事件：%1</translation>
    </message>
    <message>
        <source>Skipped, dates before the year 1 or after the year 9999: %1</source>
        <translation>跳过的早于公元 1 年或晚于 9999 年的日期：%1</translation>
    </message>
    <message>
        <source>Cannot import holidays from the calendar file &quot;%1&quot;.
%2</source>
        <translation>无法从日历文件“%1”导入节假日。
%2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, too large for a calendar of holidays. Export fewer years from the calendar program, then import that file.</source>
        <translation>该文件大于 %1 MB，对于节假日日历来说太大了。请从日历程序中导出较少的年份，然后导入该文件。</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it holds no calendar that can be read. Choose an .ics file exported by a calendar program.</source>
        <translation>该文件不是 iCalendar 文件：其中没有可读取的日历。请选择由日历程序导出的 .ics 文件。</translation>
    </message>
    <message>
        <source>The file&apos;s parts lie inside one another more deeply than in any calendar, so it is not read. Choose an .ics file exported by a calendar program.</source>
        <translation>该文件各部分的嵌套深度超过任何日历，因此不予读取。请选择由日历程序导出的 .ics 文件。</translation>
    </message>
    <message>
        <source>The calendar in the file holds no events, so there are no dates to import.</source>
        <translation>文件中的日历没有任何事件，因此没有可导入的日期。</translation>
    </message>
    <message>
        <source>Holidays added: %1</source>
        <translation>已添加的节假日：%1</translation>
    </message>
    <message>
        <source>Already listed: %1</source>
        <translation>已在列表中：%1</translation>
    </message>
    <message>
        <source>Holidays imported from the calendar file &quot;%1&quot;.
%2</source>
        <translation>已从日历文件“%1”导入节假日。
%2</translation>
    </message>
    <message>
        <source>Non-working day</source>
        <translation>非工作日</translation>
    </message>
    <message>
        <source>Cannot export the holidays to the calendar file &quot;%1&quot;.
%2</source>
        <translation>无法将节假日导出到日历文件“%1”。
%2</translation>
    </message>
    <message>
        <source>Skipped, events that end before they start: %1</source>
        <translation>已跳过，结束早于开始的事件：%1</translation>
    </message>
    <message>
        <source>Skipped, events with a negative length (DURATION): %1</source>
        <translation>已跳过，时长为负的事件（DURATION）：%1</translation>
    </message>
    <message>
        <source>Skipped, events and other parts after the end of the calendar (END:VCALENDAR): %1</source>
        <translation>已跳过，日历结束（END:VCALENDAR）之后的事件和其他部分：%1</translation>
    </message>
    <message>
        <source>Skipped, dates outside %1: %2</source>
        <translation>已跳过，%1 以外的日期：%2</translation>
    </message>
    <message>
        <source>Properties that could not be read, ignored: %1</source>
        <translation>无法读取的属性，已忽略：%1</translation>
    </message>
    <message>
        <source>Events that repeat without an end were counted up to %1.</source>
        <translation>没有结束的重复事件计到 %1 年。</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>第 %2 行的 %1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>The reading of the file was stopped.</source>
        <translation>已停止读取文件。</translation>
    </message>
    <message>
        <source>Part of the event &quot;%1&quot; cannot be read%2, so its dates are not certain. Correct the file or export it again.</source>
        <translation>事件“%1”的一部分无法读取%2，因此其日期不确定。请修正文件或重新导出。</translation>
    </message>
    <message>
        <source>Part of the time zone &quot;%1&quot; cannot be read%2, so the dates of its events are not certain. Correct the file or export it again.</source>
        <translation>时区“%1”的一部分无法读取%2，因此其事件的日期不确定。请修正文件或重新导出。</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; names a day or time that does not exist%2, such as a 13th month or 30 February. Correct the file or export it again.</source>
        <translation>事件“%1”给出了不存在的日期或时间%2，例如第 13 个月或 2 月 30 日。请修正文件或重新导出。</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; repeats in a way that cannot be imported%2: more than one rule, an exception rule (EXRULE), repeats within a day, or extra periods. Export the calendar with single dates, or remove that event.</source>
        <translation>事件“%1”的重复方式无法导入%2：多条规则、例外规则（EXRULE）、一天之内的重复或额外的时段。请以单个日期导出日历，或删除该事件。</translation>
    </message>
    <message>
        <source>The file holds repeating events (&quot;%1&quot;%2), and their dates can only be worked out within the years %3 to %4. Choose years within them.</source>
        <translation>文件中含有重复事件（“%1”%2），其日期只能在 %3 年到 %4 年之内计算。请在此范围内选择年份。</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the event &quot;%1&quot;%2 repeats too often to be worked out for so many years. Choose fewer years, or export fewer events.</source>
        <translation>此日历展开所需时间过长：事件“%1”%2 重复过于频繁，无法计算这么多年。请选择更少的年份，或导出更少的事件。</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the time zone &quot;%1&quot;%2 changes its clocks far more often than any real time zone. Correct the file or export it again.</source>
        <translation>此日历展开所需时间过长：时区“%1”%2 调整时钟的频率远高于任何真实时区。请修正文件或重新导出。</translation>
    </message>
    <message>
        <source>Dates in the file: %1, not listed yet: %2.</source>
        <translation>文件中的日期：%1，尚未列入：%2。</translation>
    </message>
    <message>
        <source>By year: %1.</source>
        <translation>按年份：%1。</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2. Nothing was added.</source>
        <translation>节假日列表剩余空间：%1 / %2。未添加任何内容。</translation>
    </message>
    <message>
        <source>Fewer years will fit: choose fewer years.</source>
        <translation>减少年份即可放下：请选择更少的年份。</translation>
    </message>
    <message>
        <source>Not even one year&apos;s dates fit: remove holidays from the list first.</source>
        <translation>连一年的日期都放不下：请先从列表中删除节假日。</translation>
    </message>
    <message>
        <source>This is a folder, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>这是一个文件夹，不是日历文件。请改为给出 .ics 文件的名称。</translation>
    </message>
    <message>
        <source>This is a named pipe, a device or a socket, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>这是命名管道、设备或套接字，不是日历文件。请改为给出 .ics 文件的名称。</translation>
    </message>
    <message>
        <source>Working days in the file: %1, not listed yet: %2.</source>
        <translation>文件中的工作日：%1 个，尚未列出：%2 个。</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2. Nothing was added.</source>
        <translation>工作日列表剩余空间：%1 个（共 %2 个）。未添加任何日期。</translation>
    </message>
    <message>
        <source>Choose fewer years, or remove working days from the list first.</source>
        <translation>请减少年份，或先从列表中移除一些工作日。</translation>
    </message>
    <message>
        <source>Working days added: %1</source>
        <translation>已添加工作日：%1 个</translation>
    </message>
    <message>
        <source>Working days already listed: %1</source>
        <translation>已列出的工作日：%1 个</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>a yearly rule with BYMONTHDAY but without BYMONTH cannot be expanded correctly here</source>
        <translation>带有 BYMONTHDAY 但没有 BYMONTH 的每年规则在这里无法正确展开</translation>
    </message>
    <message>
        <source>a negative BYMONTHDAY in a daily rule cannot be expanded correctly here</source>
        <translation>每日规则中的负 BYMONTHDAY 在这里无法正确展开</translation>
    </message>
    <message>
        <source>BYSETPOS in a weekly rule cannot be expanded correctly here</source>
        <translation>每周规则中的 BYSETPOS 在这里无法正确展开</translation>
    </message>
    <message>
        <source>BYYEARDAY together with BYMONTH cannot be expanded correctly here</source>
        <translation>BYYEARDAY 与 BYMONTH 同时使用时在这里无法正确展开</translation>
    </message>
    <message>
        <source>BYWEEKNO with a week at the turn of the year, a week counted from the end of the year, or without BYDAY cannot be expanded correctly here</source>
        <translation>跨年的周、从年末倒数的周或没有 BYDAY 的 BYWEEKNO 在这里无法正确展开</translation>
    </message>
    <message>
        <source>the rule does not give the event&apos;s own start (DTSTART), which is always its first date</source>
        <translation>该规则不包含事件自身的开始日期（DTSTART），而它始终是第一个日期</translation>
    </message>
    <message>
        <source>The calendar library crashed.</source>
        <translation>日历库崩溃了。</translation>
    </message>
    <message>
        <source>It took too long.</source>
        <translation>耗时过长。</translation>
    </message>
    <message>
        <source>It needed too much memory.</source>
        <translation>所需内存过多。</translation>
    </message>
    <message>
        <source>Its answer was too long.</source>
        <translation>其应答过长。</translation>
    </message>
    <message>
        <source>Its answer could not be understood.</source>
        <translation>无法理解其应答。</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>无法启动读取程序。</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; cannot be imported%2: %3. Export the calendar with single dates, or remove that event.</source>
        <translation>事件“%1”无法导入%2：%3。请以单个日期导出日历，或删除该事件。</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped on the rule on line %1 (%2). %3 Nothing was changed. Remove that event, or export the calendar again.</source>
        <translation>无法读取此日历：读取程序在第 %1 行的规则（%2）处停止。%3未做任何更改。请删除该事件，或重新导出日历。</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped. %1 Nothing was changed. Export the calendar again, or choose another file.</source>
        <translation>无法读取此日历：读取程序已停止。%1未做任何更改。请重新导出日历，或选择其他文件。</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates.</source>
        <translation>没有可导入的内容：文件中没有全天日期。</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates in %1.</source>
        <translation>没有可导入的内容：文件中没有 %1 的全天日期。</translation>
    </message>
    <message>
        <source>The file&apos;s dates do not fit even for one year: each year gives more than the %1 dates the list can hold.</source>
        <translation>文件中的日期连一年都放不下：每一年的日期都多于列表最多可容纳的 %1 个。</translation>
    </message>
    <message>
        <source>The calendar ends before its END:VCALENDAR line: it came cut off.</source>
        <translation>日历在 END:VCALENDAR 行之前就结束了：收到的内容不完整。</translation>
    </message>
    <message>
        <source>The calendar gives %1 days for %2, more than the %3 a subscription can keep. Subscribe for fewer years.</source>
        <translation>该日历在 %2 中给出 %1 天，超过订阅可保存的 %3 天。请订阅较少的年份。</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendarActions</name>
    <message>
        <source>Import holidays from calendar file…</source>
        <translation>从日历文件导入节假日…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Export holidays to calendar file…</source>
        <translation>将节假日导出到日历文件…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.ics)&quot; as it is.</extracomment>
        <translation>iCalendar 文件 (*.ics)</translation>
    </message>
    <message>
        <source>holidays.ics</source>
        <extracomment>The name the export dialog offers for the new file; keep &quot;.ics&quot;.</extracomment>
        <translation>holidays.ics</translation>
    </message>
    <message>
        <source>Import holidays from calendar file</source>
        <translation>从日历文件导入节假日</translation>
    </message>
    <message>
        <source>Export holidays to calendar file</source>
        <translation>将节假日导出到日历文件</translation>
    </message>
    <message>
        <source>1 holiday added.</source>
        <extracomment>Told to a screen reader once an import has added its dates.</extracomment>
        <translation>已添加 1 个节假日。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays added.</source>
        <translation>
            <numerusform>已添加 %Ln 个节假日。</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscribe to Calendar…</source>
        <translation>订阅日历…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>Fetches the subscribed calendars again.</extracomment>
        <translation>刷新</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Import Holidays from %1</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for an import: &quot;Import Holidays from holidays.ics&quot; (the file&apos;s name).</extracomment>
        <translation>从 %1 导入节假日</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListDialog</name>
    <message>
        <source>Remove Before</source>
        <translation>删除此日期之前的</translation>
    </message>
    <message>
        <source>Remove every holiday &amp;before:</source>
        <translation>删除此日期之前的所有节假日(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Buttons of the holiday list. &quot;&amp;&quot; goes before the letter that Alt presses the button with: a letter of the translated caption that the other buttons do not use. Remove: removes the selected holidays.</extracomment>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove &amp;Before…</source>
        <extracomment>Opens a question for a date and removes every holiday before it.</extracomment>
        <translation>删除某日之前的(&amp;B)…</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <extracomment>Shows the selected holiday&apos;s month in the window.</extracomment>
        <translation>显示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>节假日</translation>
    </message>
    <message>
        <source>No holiday lies before %1.</source>
        <translation>%1 之前没有节假日。</translation>
    </message>
    <message>
        <source>Remove the holiday before %1?</source>
        <extracomment>The one holiday that lies before the date %1: the question whether to remove it.</extracomment>
        <translation>删除 %1 之前的 1 个节假日吗？</translation>
    </message>
    <message numerus="yes">
        <source>Remove the %Ln holidays before %1?</source>
        <extracomment>%Ln holidays lie before the date %1: the question whether to remove them.</extracomment>
        <translation>
            <numerusform>删除 %1 之前的 %Ln 个节假日吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>1 stays listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: one holiday would be left.</extracomment>
        <translation>列表中将保留 1 个。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: how many would be left.</extracomment>
        <translation>
            <numerusform>列表中将保留 %Ln 个。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 holiday removed. %1</source>
        <extracomment>Told to a screen reader after one holiday was removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>已删除 1 个节假日。%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays removed. %1</source>
        <extracomment>Told to a screen reader after holidays were removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>
            <numerusform>已删除 %Ln 个节假日。%1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Holidays</source>
        <extracomment>The holiday list dialog&apos;s pages: the holidays, and the dates that are worked although they are weekend days or public holidays.</extracomment>
        <translation>节假日(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Working Days</source>
        <translation>工作日(&amp;W)</translation>
    </message>
    <message>
        <source>Edit Holiday List</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for what was done in the dialog Holidays: names changed, holidays removed.</extracomment>
        <translation>编辑节假日列表</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListModel</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>%1 of %2 holidays listed</source>
        <extracomment>Above the table of holidays: how many are listed of the most the list takes, e.g. &quot;23 of 100 holidays listed&quot;.</extracomment>
        <translation>已列出 %1 个节假日（最多 %2 个）</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayNames</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A holiday&apos;s date in the long form, then its name: &quot;Friday, 25 December 2026: Christmas Day&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>daytab::ImportPreviewDialog</name>
    <message>
        <source>Import holidays</source>
        <translation>导入节假日</translation>
    </message>
    <message>
        <source>Calendar file: %1</source>
        <translation>日历文件：%1</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Stands before the first year whose dates are imported (a number box).</extracomment>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Stands before the last year whose dates are imported (a number box).</extracomment>
        <translation>到</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Button: adds the dates shown to the holiday list.</extracomment>
        <translation>导入</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>……另有 %1 个</translation>
    </message>
    <message>
        <source>New: %1, already listed: %2, on weekend days: %3, outside %4: %5</source>
        <translation>新增：%1，已列入：%2，在周末：%3，%4 以外：%5</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2.</source>
        <translation>节假日列表剩余空间：%1 / %2。</translation>
    </message>
    <message>
        <source>Every one of these dates is listed already.</source>
        <translation>这些日期都已列入。</translation>
    </message>
    <message>
        <source>Reading the calendar file</source>
        <extracomment>What a screen reader says for the progress bar of the import&apos;s preview.</extracomment>
        <translation>正在读取日历文件</translation>
    </message>
    <message>
        <source>Dates in the file</source>
        <extracomment>What a screen reader says for the list of the dates the file gives.</extracomment>
        <translation>文件中的日期</translation>
    </message>
    <message>
        <source>(working day)</source>
        <extracomment>In the import&apos;s list of dates, after a date that the file gives as a working day (a make-up working day), not a holiday.</extracomment>
        <translation>（工作日）</translation>
    </message>
    <message>
        <source>Working days: %1, new: %2</source>
        <extracomment>In the import&apos;s preview: the dates the file gives as working days (make-up working days), which go into the list of working days.</extracomment>
        <translation>工作日：%1 个，新增：%2 个</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2.</source>
        <translation>工作日列表剩余空间：%1 个（共 %2 个）。</translation>
    </message>
</context>
<context>
    <name>daytab::KeyHelp</name>
    <message>
        <source>, </source>
        <extracomment>Between two keys of one line in the list of keyboard shortcuts.</extracomment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>daytab::KeyboardShortcuts</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <extracomment>The menu entry that lists every key of the window.</extracomment>
        <translation>键盘快捷键</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The columns of the list of keyboard shortcuts.</extracomment>
        <translation>按键</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>作用</translation>
    </message>
    <message>
        <source>Anywhere in the window</source>
        <translation>窗口中任何位置</translation>
    </message>
    <message>
        <source>In the month view, while it has the focus</source>
        <translation>月视图获得焦点时</translation>
    </message>
</context>
<context>
    <name>daytab::LockWait</name>
    <message>
        <source>Save goes on as soon as it has finished.</source>
        <translation>另一个程序一完成，保存就会继续。</translation>
    </message>
    <message>
        <source>DAYTAB</source>
        <translation>DAYTAB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>daytab::MessageText</name>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences of a message, one after the other: %1 the first, %2 the second. Keep a blank between them if the language puts one after a full stop; leave it out in Japanese and Chinese.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What parts the items of a list inside a message, such as line numbers (&quot;3, 7, 12&quot;): a comma and a blank in English.</extracomment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>daytab::MonthViewActions</name>
    <message>
        <source>&amp;Today</source>
        <translation>今天(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Week Numbers</source>
        <translation>周数(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Count Working Days…</source>
        <translation>计算工作日(&amp;C)…</translation>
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
        <translation>前一天或后一天；在星期行中为相邻的星期</translation>
    </message>
    <message>
        <source>The same weekday a week before or after; up from the first week, the weekday row</source>
        <translation>上一周或下一周的同一天；从第一周向上为星期行</translation>
    </message>
    <message>
        <source>The month before or after</source>
        <translation>上个月或下个月</translation>
    </message>
    <message>
        <source>The year before or after</source>
        <translation>上一年或下一年</translation>
    </message>
    <message>
        <source>The first or last day of the month</source>
        <translation>本月第一天或最后一天</translation>
    </message>
    <message>
        <source>Selects the day or the weekday, as a click does</source>
        <translation>选择该日期或星期，与单击相同</translation>
    </message>
    <message>
        <source>Opens the month view&apos;s menu</source>
        <extracomment>In the list of keyboard shortcuts: what the Menu key and Shift+F10 do.</extracomment>
        <translation>打开月视图的菜单</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a day</source>
        <translation>从所选日期起按天扩展要计算的日期</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a week</source>
        <translation>从所选日期起按周扩展要计算的日期</translation>
    </message>
</context>
<context>
    <name>daytab::PrintActions</name>
    <message>
        <source>&amp;Print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>E&amp;xport PDF…</source>
        <translation>导出为 PDF(&amp;X)…</translation>
    </message>
    <message>
        <source>What do you want to print?</source>
        <translation>要打印什么？</translation>
    </message>
    <message>
        <source>&amp;Year Planner %1</source>
        <extracomment>A button: the whole year of the month shown, on one page. %1 is the year.</extracomment>
        <translation>%1 年年历(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Month: %1</source>
        <extracomment>A button: only the month shown. %1 is the month and its year, &quot;March 2027&quot;.</extracomment>
        <translation>仅 %1(&amp;M)</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.
%2</source>
        <translation>无法写入 PDF 文件“%1”。
%2</translation>
    </message>
    <message>
        <source>PDF file written: %1</source>
        <extracomment>Told to a screen reader once the PDF file is written; %1 is its name.</extracomment>
        <translation>已写入 PDF 文件：%1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
</context>
<context>
    <name>daytab::Printout</name>
    <message>
        <source>Holidays and working days</source>
        <extracomment>The heading of the list of named days beside a printed month or year: the holidays with a name, the region&apos;s public holidays and the working days by exception.</extracomment>
        <translation>节假日和工作日</translation>
    </message>
</context>
<context>
    <name>daytab::RangeCount</name>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days between two dates selected in the month view.</extracomment>
        <translation>已计算的工作日</translation>
    </message>
</context>
<context>
    <name>daytab::RegionDialog</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 – %2 (%3)</source>
        <extracomment>A subdivision in the list of public holidays: the country, the subdivision and the code: &quot;Germany – Bavaria (DE-BY)&quot;.</extracomment>
        <translation>%1 – %2（%3）</translation>
    </message>
    <message>
        <source>Public Holidays</source>
        <translation>法定节假日</translation>
    </message>
    <message>
        <source>Search by country, region or code</source>
        <translation>按国家、地区或代码搜索</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>What a screen reader says for the search box of the list of regions.</extracomment>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first entry of the list of regions: no region, no public holidays.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the list of a region&apos;s public holidays: the date and the holiday&apos;s name.</extracomment>
        <translation>日期</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Use its weekend days too</source>
        <translation>同时使用该地区的周末</translation>
    </message>
    <message>
        <source>No public holidays are counted; only the weekend days and your own list.</source>
        <translation>不计任何公共假日，只计周末日和您自己的列表。</translation>
    </message>
    <message>
        <source>Years with data: %1–%2</source>
        <translation>有数据的年份：%1–%2</translation>
    </message>
    <message>
        <source>Public holidays in %1:</source>
        <translation>%1 年的公共假日：</translation>
    </message>
    <message>
        <source>%1 (observed)</source>
        <translation>%1（调休补假）</translation>
    </message>
    <message>
        <source>Its weekend days: %1</source>
        <translation>该地区的周末：%1</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <extracomment>What a screen reader says for the button that empties the search box.</extracomment>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a row of a region&apos;s public holidays: the date and the holiday&apos;s name (&quot;Mon 29 Mar: Easter Monday&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>No public holidays are counted now.</source>
        <extracomment>Told to a screen reader once &quot;None&quot; is chosen in Public Holidays.</extracomment>
        <translation>现在不计入任何公共假日。</translation>
    </message>
    <message>
        <source>Public holidays of %1 are counted now.</source>
        <extracomment>Told to a screen reader once a region is chosen in Public Holidays: its name as the list shows it, &quot;Germany – Bavaria (DE-BY)&quot;.</extracomment>
        <translation>现在计入 %1 的公共假日。</translation>
    </message>
    <message>
        <source>Count its bank holidays too</source>
        <translation>同时计入其银行假日</translation>
    </message>
    <message>
        <source>Count its optional days off too</source>
        <translation>同时计入其可选假日</translation>
    </message>
    <message>
        <source>Years with data: %1–%2 (official until %3, estimated after)</source>
        <extracomment>The years of a region&apos;s data, and the last year of them whose holidays are the officially published ones.</extracomment>
        <translation>有数据的年份：%1–%2（%3 年及以前为官方数据，之后为估算）</translation>
    </message>
    <message>
        <source>%1 (bank holiday)</source>
        <extracomment>A bank holiday in the list of a region&apos;s holidays.</extracomment>
        <translation>%1（银行假日）</translation>
    </message>
    <message>
        <source>%1 (optional day off)</source>
        <extracomment>An optional day off in the list of a region&apos;s holidays.</extracomment>
        <translation>%1（可选假日）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day in the list of a region&apos;s holidays: %1 is the short weekday (&quot;Mon&quot;), %2 the date in the short form (&quot;3/29/2027&quot;).</extracomment>
        <translation>%2（%1）</translation>
    </message>
    <message>
        <source>Count No Public Holidays</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for choosing &quot;None&quot; in Public Holidays.</extracomment>
        <translation>不计入公共假日</translation>
    </message>
    <message>
        <source>Count Public Holidays of %1</source>
        <translation>计入 %1 的公共假日</translation>
    </message>
    <message>
        <source>Public Holidays…</source>
        <translation>法定节假日…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::RegionText</name>
    <message>
        <source>public holiday</source>
        <translation>公共假日</translation>
    </message>
    <message>
        <source>bank holiday</source>
        <extracomment>A day off for banks and most offices, counted because the user chose the region&apos;s bank holidays.</extracomment>
        <translation>银行假日</translation>
    </message>
    <message>
        <source>optional day off</source>
        <extracomment>A day that employers or local authorities may give off, counted because the user chose the region&apos;s optional days.</extracomment>
        <translation>可选假日</translation>
    </message>
    <message>
        <source>observed</source>
        <extracomment>A holiday that stands in for one on another day.</extracomment>
        <translation>补假</translation>
    </message>
    <message>
        <source>estimated</source>
        <extracomment>A holiday of a year whose official list is not published yet, worked out from the rules.</extracomment>
        <translation>估算</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the marks of a holiday in brackets: &quot;public holiday, observed, US&quot;.</extracomment>
        <translation>，</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>The long date, the holiday&apos;s name and its marks, as in &quot;Monday, 29 March 2027: Easter Monday (public holiday, DE-BY)&quot; or &quot;Monday, 5 July 2027: Independence Day (public holiday, observed, US)&quot;.</extracomment>
        <translation>%1：%2（%3）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A region&apos;s holiday after the date a screen reader has read: its name and its marks, as in &quot;Easter Monday (public holiday, DE-BY)&quot; or &quot;Christmas Eve (bank holiday, DE)&quot;.</extracomment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>daytab::Regions</name>
    <message>
        <source>Public holidays of %1 are known for %2–%3 only</source>
        <translation>%1 的公共假日仅有 %2–%3 年的数据</translation>
    </message>
    <message>
        <source>The public holidays of %1 after %2 are estimated: the official list for those years is not published yet</source>
        <extracomment>%1 is a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>%1 在 %2 年之后的公共假日为估算：这些年份的官方安排尚未公布</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFile</name>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>该文件尚不存在。请使用“保存”创建它。</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>您无权读取此文件。请为自己授予读取权限（或请此计算机的管理员授予），然后重试。</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>文件不完整：它在第 %1 行之前就结束了。</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 (for %2) must say &quot;true&quot; or &quot;false&quot;.</source>
        <translation>文件已损坏：第 %1 行（%2）必须为“true”或“false”。</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 must hold the number of holidays, from 0 to %2.</source>
        <translation>文件已损坏：第 %1 行必须包含节假日的数量，范围为 0 到 %2。</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 does not hold a real date in the form month/day/year.</source>
        <translation>文件已损坏：第 %1 行不是“月/日/年”格式的有效日期。</translation>
    </message>
    <message>
        <source>All seven days of the week are marked as weekend days; at least one must be a working day.</source>
        <translation>一周七天都被标记为周末；至少要有一天是工作日。</translation>
    </message>
    <message>
        <source>The file was left as it is. You can mend it in a text editor; Save would replace it with the settings the window shows now.</source>
        <translation>文件保持原样。您可以用文本编辑器修正它；“保存”会将其替换为窗口当前显示的设置。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <source>The file is not plain text: it seems to be saved as UTF-16 or to hold binary data.</source>
        <translation>该文件不是纯文本：它似乎是以 UTF-16 保存的，或者包含二进制数据。</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <extracomment>The system&apos;s own words for the cause of a failure, on a line of their own.</extracomment>
        <translation>详细信息：%1</translation>
    </message>
    <message>
        <source>A folder stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>文件所在位置有一个文件夹。请重命名或删除该文件夹，然后重试。</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <extracomment>Goes into &quot;This is not an ordinary file but %1.&quot;</extracomment>
        <translation>命名管道（FIFO）</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>不是文件的其他东西</translation>
    </message>
    <message>
        <source>This is not an ordinary file but %1. Only ordinary files are read or written; remove it, then try again.</source>
        <translation>这不是普通文件，而是%1。只会读写普通文件；请将其删除，然后重试。</translation>
    </message>
    <message>
        <source>user number %1</source>
        <extracomment>Names a user who has no name on this system, by the user&apos;s number.</extracomment>
        <translation>用户编号 %1</translation>
    </message>
    <message>
        <source>This is a symbolic link that belongs to another user (%1). Links are followed only when they are your own or the system&apos;s, so the file it leads to was neither read nor changed. Remove the link if you did not make it, then try again.</source>
        <translation>这是属于其他用户（%1）的符号链接。只有属于您自己或系统的链接才会被跟随，因此它指向的文件既未被读取也未被更改。如果该链接不是您创建的，请将其删除，然后重试。</translation>
    </message>
    <message>
        <source>This is a symbolic link to &quot;%1&quot;, and there is no such file. A link is never followed to create a file, so nothing was created. Create that file or remove the link, then try again.</source>
        <translation>这是指向“%1”的符号链接，但该文件不存在。绝不会为了创建文件而跟随链接，因此未创建任何内容。请创建该文件或删除该链接，然后重试。</translation>
    </message>
    <message>
        <source>This is a symbolic link that never reaches a file: its links lead round in a circle or through too many others. Correct or remove the link, then try again.</source>
        <translation>这是一个永远无法到达文件的符号链接：它的链接形成循环，或经过的链接太多。请更正或删除该链接，然后重试。</translation>
    </message>
    <message>
        <source>The file cannot be reached.</source>
        <translation>无法访问该文件。</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then try again.</source>
        <translation>该文件受写保护，未作更改。请取消写保护，然后重试。</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>该文件不存在。</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>无法打开该文件。</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>无法将该文件读取到末尾。</translation>
    </message>
    <message>
        <source>The file was replaced by another one while it was being read or written, so it was left alone. Try again.</source>
        <translation>在读取或写入过程中该文件被另一个文件替换，因此未作处理。请重试。</translation>
    </message>
    <message>
        <source>Nothing was changed: the file still holds what it held before.</source>
        <translation>未作任何更改：文件内容仍与之前相同。</translation>
    </message>
    <message>
        <source>Putting the old content back failed as well, so the file may now be incomplete; write it again once the problem is solved.</source>
        <translation>恢复旧内容也失败了，因此该文件现在可能不完整；请在问题解决后重新写入。</translation>
    </message>
    <message>
        <source>The new content could not be written.</source>
        <translation>无法写入新内容。</translation>
    </message>
    <message>
        <source>The disk did not confirm that the new content is stored.</source>
        <translation>磁盘未确认新内容已存储。</translation>
    </message>
    <message>
        <source>No new file could be made in its folder &quot;%1&quot;.</source>
        <translation>无法在其文件夹“%1”中创建新文件。</translation>
    </message>
    <message>
        <source>The new file could not take the place of the old one.</source>
        <translation>新文件无法替换旧文件。</translation>
    </message>
    <message>
        <source>The file is too large to be written over in place, so it was not changed.</source>
        <translation>该文件太大，无法就地覆盖，因此未作更改。</translation>
    </message>
    <message>
        <source>The file could not be cut to its new length.</source>
        <translation>无法将文件截断到新的长度。</translation>
    </message>
    <message>
        <source>Cannot save the settings file &quot;%1&quot;.
%2</source>
        <translation>无法保存设置文件“%1”。
%2</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;.
%2</source>
        <translation>无法读取设置文件“%1”。
%2</translation>
    </message>
    <message>
        <source>The file was left as it is. Mend it in a text editor, then try again.</source>
        <translation>文件保持原样。请用文本编辑器修正它，然后重试。</translation>
    </message>
    <message>
        <source>Line %1 names the region &quot;%2&quot;, whose public holidays this program does not know.</source>
        <translation>第 %1 行指定了地区“%2”，本程序不知道该地区的公共假日。</translation>
    </message>
    <message numerus="yes">
        <source>The file is too large to be a settings file: line %1 does not start within its first %Ln bytes.</source>
        <translation>
            <numerusform>文件太大，不像设置文件：第 %1 行不在前 %Ln 个字节内开始。</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was read, but not all of it.
%2</source>
        <translation>已读取设置文件“%1”，但未能全部读取。
%2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 等，另有 %2 行</translation>
    </message>
    <message>
        <source>Not every holiday name could be read. Names left out: %1, on these lines: %2. Each such line must hold a listed date as month/day/year, a tab and a name of at most %3 characters in UTF-8. All the dates were read. You can mend those lines in a text editor and read the file again; Save would write it without the names that were left out.</source>
        <translation>部分节假日名称无法读取。被略去的名称：%1 个，位于以下行：%2。每一行须包含列表中的日期（月/日/年）、一个制表符和一个不超过 %3 个字符的 UTF-8 名称。所有日期均已读取。您可以在文本编辑器中修正这些行，然后重新读取文件；若保存，文件中将不再含有被略去的名称。</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then try again.</source>
        <translation>无法创建其文件夹“%1”，因此未保存任何内容。请检查您是否可以创建该文件夹，以及该位置是否被某个文件占用，然后重试。</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then try again.</source>
        <translation>您不能写入程序所在的文件夹，也不知道存放您自己文件的文件夹（可能缺少 HOME 环境变量）。请从您自己的账户启动程序，然后重试。</translation>
    </message>
    <message>
        <source>%1 is being saved by another program (PID %2).</source>
        <translation>另一个程序正在保存 %1（PID %2）。</translation>
    </message>
    <message>
        <source>%1 is being saved by another program.</source>
        <translation>另一个程序正在保存 %1。</translation>
    </message>
    <message>
        <source>Nothing was written. Try again once the other program has finished.</source>
        <translation>未写入任何内容。请等另一个程序完成后再试。</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; does not exist.</source>
        <translation>它所在的文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the way to the file is a symbolic link that belongs to another user (%2). Links are followed only when they are your own or the system&apos;s, so it was not followed and nothing was read or changed. Remove the link if you did not make it, then try again.</source>
        <translation>通往该文件的路径上的“%1”是属于另一个用户（%2）的符号链接。只有属于您自己或系统的链接才会被跟随，因此程序没有跟随它，也没有读取或更改任何内容。如果该链接不是您创建的，请删除它，然后重试。</translation>
    </message>
    <message>
        <source>The file was replaced by something else during the Save: what now stands in its place is not the file that was written, so the new settings may not be in it. Look at what is there, remove it if you did not put it there, then save again.</source>
        <translation>保存期间该文件被其他东西替换：现在位于其位置的并不是写入的文件，因此其中可能没有新的设置。请查看那里的内容，如果不是您放的就将其删除，然后重新保存。</translation>
    </message>
    <message>
        <source>Not every working day could be read. Lines left out: %1, on these lines: %2. Each such line must hold one date as month/day/year, each date once and at most %3 of them. The other dates were read. You can mend those lines in a text editor and read the file again; Save would write it without them.</source>
        <translation>未能读取全部工作日。略去的行：%1 行，即第 %2 行。每行须写一个“月/日/年”格式的日期，每个日期只写一次，最多 %3 个。其余日期已读取。可以在文本编辑器中修正这些行后重新读取文件；“保存”会写入不含这些行的文件。</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which is gone: there is no such file any more.</source>
        <translation>%1 是指向 %2 的符号链接，但该文件已不存在。</translation>
    </message>
    <message>
        <source>Not every line of the subscribed calendars could be read. Lines left out: %1, on these lines: %2. The other lines were read. The next refresh of a subscription fetches its days anew; Save would write the file without those lines.</source>
        <translation>订阅日历中有部分行无法读取。略过的行数：%1，行号：%2。其他行已读取。下次刷新订阅时会重新获取其日期；保存会写入不含这些行的文件。</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileActions</name>
    <message>
        <source>The file&apos;s changes were merged in, and all is saved.</source>
        <extracomment>Told to a screen reader after Merge and Save.</extracomment>
        <translation>已合并文件中的更改，全部内容均已保存。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>已保存。</translation>
    </message>
    <message>
        <source>The file was read.</source>
        <extracomment>Told to a screen reader after Read has read the file.</extracomment>
        <translation>已读取文件。</translation>
    </message>
    <message>
        <source>Merge Changes from the Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for taking in the changes another program had saved, when Save merged them.</extracomment>
        <translation>合并设置文件中的更改</translation>
    </message>
    <message>
        <source>Read Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for Read.</extracomment>
        <translation>读取设置文件</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileChoice</name>
    <message>
        <source>Open Settings File…</source>
        <translation>打开设置文件…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As…</source>
        <translation>将设置另存为…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Recent Settings Files</source>
        <translation>最近使用的设置文件</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>将设置另存为</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>打开设置文件</translation>
    </message>
    <message>
        <source>Settings files (*.dat)</source>
        <extracomment>The file dialog&apos;s filters: keep &quot;(*.dat)&quot; and &quot;(*)&quot; as they are.</extracomment>
        <translation>设置文件 (*.dat)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileNotice</name>
    <message>
        <source>Until it is read, the window counts with Saturday and Sunday off and no holidays.</source>
        <translation>在读取之前，窗口按周六、周日休息且无节假日计算。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Button of the notice about the settings file at the bottom of the window: takes the notice away.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Settings file notice</source>
        <extracomment>What a screen reader calls the notice about the settings file at the bottom of the window.</extracomment>
        <translation>设置文件提示</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsUndoActions</name>
    <message>
        <source>Undo</source>
        <extracomment>The menu entry while there is nothing to undo; with a change to undo it reads &quot;Undo %1&quot;.</extracomment>
        <translation>撤销</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>The menu entry while there is nothing to redo; with a change to redo it reads &quot;Redo %1&quot;.</extracomment>
        <translation>重做</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The menu entry that undoes a change, %1 its name: &quot;Undo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>撤销“%1”</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The menu entry that does an undone change again, %1 its name: &quot;Redo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>重做“%1”</translation>
    </message>
</context>
<context>
    <name>daytab::StandardButtons</name>
    <message>
        <source>Save</source>
        <extracomment>A box&apos;s button that writes the settings file, as the window&apos;s Save button does: use the same word as that button.</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>A box&apos;s button that lets the unsaved changes go: &quot;Don&apos;t Save&quot;.</extracomment>
        <translation>不保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A box&apos;s button that closes it and changes nothing.</extracomment>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionActions</name>
    <message>
        <source>Subscribe to Calendar</source>
        <translation>订阅日历</translation>
    </message>
    <message>
        <source>The address of the published calendar (https://, http:// or webcal://):</source>
        <translation>已发布日历的地址（https://、http:// 或 webcal://）：</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 不是日历地址：请给出以 https://、http:// 或 webcal:// 开头的地址。</translation>
    </message>
    <message>
        <source>The calendar was fetched but could not be shown: %1</source>
        <translation>已获取日历，但无法显示：%1</translation>
    </message>
    <message numerus="yes">
        <source>Subscribed to %1: %Ln days.</source>
        <extracomment>Told once a subscription is stored: its name and how many days it gives.</extracomment>
        <translation>
            <numerusform>已订阅 %1：%Ln 天。</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no keyring to keep the calendar&apos;s password in: it is asked for again when the program starts next.</source>
        <translation>没有可保存日历密码的密钥环：下次启动程序时会再次询问。</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionFetch</name>
    <message numerus="yes">
        <source>The server took longer than %Ln seconds to send the calendar.</source>
        <translation>
            <numerusform>服务器发送日历用时超过 %Ln 秒。</numerusform>
        </translation>
    </message>
    <message>
        <source>The calendar is larger than %1 MB.</source>
        <translation>日历大于 %1 MB。</translation>
    </message>
    <message>
        <source>The server sent the request on more than %1 times.</source>
        <translation>服务器重定向请求超过 %1 次。</translation>
    </message>
    <message>
        <source>The server sent the request on from a secure address (https) to an insecure one (%1), which is not followed.</source>
        <translation>服务器将请求从安全地址（https）重定向到不安全的地址（%1），不会跟随。</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is no web address.</source>
        <translation>服务器将请求重定向到 %1，这不是网址。</translation>
    </message>
    <message>
        <source>The fetch was stopped.</source>
        <translation>获取已停止。</translation>
    </message>
    <message numerus="yes">
        <source>The server sent nothing for %Ln seconds.</source>
        <translation>
            <numerusform>服务器 %Ln 秒内没有发送任何内容。</numerusform>
        </translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>服务器响应：%1 %2。</translation>
    </message>
    <message>
        <source>The calendar could not be fetched: %1</source>
        <translation>无法获取日历：%1</translation>
    </message>
    <message>
        <source>The server answered %1 instead of sending the calendar.</source>
        <translation>服务器响应了 %1，而没有发送日历。</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionPasswordDialog</name>
    <message>
        <source>Calendar Password</source>
        <translation>日历密码</translation>
    </message>
    <message>
        <source>The server of the calendar %1 asks for a user name and password. The password is kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>日历 %1 的服务器要求提供用户名和密码。密码保存在桌面的密钥环中，绝不写入设置文件。</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>用户名(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionText</name>
    <message>
        <source>The calendar %1 could not be refreshed; its last good copy is kept and it will be tried again later.
%2</source>
        <translation>无法刷新日历 %1；保留其最后一份完好副本，稍后将重试。
%2</translation>
    </message>
    <message>
        <source>The calendar %1 could not be fetched.
%2</source>
        <translation>无法获取日历 %1。
%2</translation>
    </message>
    <message>
        <source>The server asks for a user name and password.</source>
        <translation>服务器要求提供用户名和密码。</translation>
    </message>
    <message>
        <source>The calendar %1 is no longer published (the server answered 410 Gone). The subscription ends, and its days no longer count.</source>
        <translation>日历 %1 已不再发布（服务器响应 410 Gone）。订阅结束，其日期不再计入。</translation>
    </message>
    <message>
        <source>The server answered 304 Not Modified to a first fetch.</source>
        <translation>服务器对首次获取响应了 304 Not Modified。</translation>
    </message>
    <message>
        <source>The calendar %1 has not changed.</source>
        <translation>日历 %1 没有变化。</translation>
    </message>
    <message>
        <source>The new copy gives %1 days where the last good one gave %2: it is taken for a broken calendar.</source>
        <translation>新副本给出 %1 天，而最后一份完好副本给出 %2 天：视为损坏的日历。</translation>
    </message>
    <message numerus="yes">
        <source>The calendar %1 gives %Ln days (%2).</source>
        <translation>
            <numerusform>日历 %1 给出 %Ln 天（%2）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daytab::WeekText</name>
    <message>
        <source>W</source>
        <extracomment>Over the column of ISO week numbers beside the month&apos;s rows: the locale&apos;s usual abbreviation of &quot;week&quot; (&quot;KW&quot; in German), in at most about 22 pixels.</extracomment>
        <translation>周</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>An ISO week number in words, in tooltips and for screen readers: &quot;Week 13&quot;.</extracomment>
        <translation>第%1周</translation>
    </message>
</context>
<context>
    <name>daytab::Weekdays</name>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>六</translation>
    </message>
</context>
<context>
    <name>daytab::WindowAnnouncements</name>
    <message>
        <source>Resulting date: %1</source>
        <extracomment>What a screen reader is told when the calculator gives an answer: the date in the answer box (&quot;Resulting date: 1/4/2027&quot;).</extracomment>
        <translation>结果日期：%1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <extracomment>Told to a screen reader when the title gets its mark &quot;*&quot;: the window shows settings that are not saved.</extracomment>
        <translation>有未保存的更改</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>没有未保存的更改</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDatesPane</name>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Button of the working days&apos; page of the holiday list: takes the selected dates off the list of working days. &quot;&amp;&quot; goes before the letter that Alt presses it with.</extracomment>
        <translation>删除(&amp;M)</translation>
    </message>
    <message>
        <source>Working days</source>
        <extracomment>The table of the user&apos;s working dates, for a screen reader.</extracomment>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the working days&apos; table: the date, its weekday, and what the day would be if it were not worked (a weekend day, or the public holiday&apos;s name).</extracomment>
        <translation>日期</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Worked instead of</source>
        <translation>原本是</translation>
    </message>
    <message>
        <source>weekend day</source>
        <extracomment>In the working days&apos; table: the date would be a weekend day.</extracomment>
        <translation>周末</translation>
    </message>
    <message>
        <source>(listed as a holiday: not worked)</source>
        <extracomment>In the working days&apos; table: the date is on the holiday list, which wins, so it is not worked.</extracomment>
        <translation>（在节假日列表中：不上班）</translation>
    </message>
    <message>
        <source>%1 of %2 working days listed</source>
        <extracomment>Above the working days&apos; table: how many working days are listed and how many the list holds, as in &quot;2 of 100 working days listed&quot;.</extracomment>
        <translation>已列出 %1 个工作日（最多 %2 个）</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDayText</name>
    <message>
        <source>working day (make-up day, %1)</source>
        <extracomment>A weekend date that the region&apos;s government made a working day in exchange for a day off elsewhere, with the region&apos;s code, as in &quot;working day (make-up day, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>工作日（调休上班，%1）</translation>
    </message>
    <message>
        <source>working day (%1 worked, public holiday, %2)</source>
        <extracomment>A public holiday of the region that the user works: the holiday&apos;s name and the region&apos;s code, as in &quot;working day (Spring Festival worked, public holiday, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>工作日（%1照常上班，公共假日，%2）</translation>
    </message>
    <message>
        <source>working day (worked weekend day)</source>
        <extracomment>A weekend date that the user made a working day. Lower case: it follows a date.</extracomment>
        <translation>工作日（周末上班）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell&apos;s tooltip: the long date and what kind of working day it is, as in &quot;Saturday, 14 February 2026: working day (make-up day, CN)&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDaysCount</name>
    <message numerus="yes">
        <source>%Ln working day(s)</source>
        <extracomment>The number of working days between two dates: the first line of the count that the window shows (&quot;4 working days&quot;).</extracomment>
        <translation>
            <numerusform>%Ln个工作日</numerusform>
        </translation>
    </message>
    <message>
        <source>after %1 up to %2</source>
        <extracomment>The second line of the count: which days were counted, as the command line&apos;s --count counts them: those after the first date, up to and including the second.</extracomment>
        <translation>%1之后至%2</translation>
    </message>
</context>
</TS>
