<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CountWorkingDaysDialog</name>
    <message>
        <source>Count Working Days</source>
        <extracomment>Title of the dialog that counts the working days between two dates.</extracomment>
        <translation>Подсчитать рабочие дни</translation>
    </message>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days in the dialog.</extracomment>
        <translation>Подсчитанные рабочие дни</translation>
    </message>
    <message>
        <source>C&amp;ount</source>
        <extracomment>Button of the dialog: counts the working days between the two dates.</extracomment>
        <translation>По&amp;дсчитать</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <extracomment>The first of the two dates to count between; &amp; marks the key (Alt+F).</extracomment>
        <translation>&amp;С:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <extracomment>The second of the two dates to count between; &amp; marks the key (Alt+T).</extracomment>
        <translation>&amp;По:</translation>
    </message>
</context>
<context>
    <name>MonthViewAccessible</name>
    <message>
        <source>No date</source>
        <extracomment>What a screen reader says for an empty cell of the month view.</extracomment>
        <translation>Нет даты</translation>
    </message>
    <message>
        <source>non-working day</source>
        <extracomment>What a screen reader says after a weekday&apos;s name or a date: whether it is a working day. Lower case, as it follows the name.</extracomment>
        <translation>выходной день</translation>
    </message>
    <message>
        <source>working day</source>
        <translation>рабочий день</translation>
    </message>
    <message>
        <source>working day, other month</source>
        <translation>рабочий день, другой месяц</translation>
    </message>
    <message>
        <source>non-working day, other month</source>
        <translation>выходной день, другой месяц</translation>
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
        <translation>%1, сегодня</translation>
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
        <translation>Это не дата. Введите дату, например %1.</translation>
    </message>
    <message>
        <source>The number of working days must lie from %1 to %2.</source>
        <translation>Количество рабочих дней должно быть от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>daytab::CommandLine</name>
    <message>
        <source>Print the date N working days after each DATE, or after each date read from standard input, one a line, when no DATE is given.</source>
        <translation>Вывести дату через N рабочих дней после каждой DATE, а если DATE не задана, — после каждой даты со стандартного ввода, по одной в строке.</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The name of --add&apos;s and --subtract&apos;s value in --help: a count of working days.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Print the number of working days after FROM up to and including TO (negative when TO lies before FROM).</source>
        <translation>Вывести число рабочих дней после FROM по TO включительно (отрицательное, если TO раньше FROM).</translation>
    </message>
    <message>
        <source>Read the weekend days and holidays from FILE instead of the file the window&apos;s Read reads.</source>
        <translation>Читать выходные и праздничные дни из FILE, а не из файла, который читает «Загрузить» в окне.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of an option&apos;s value in --help: a file&apos;s name.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Print dates in the locale&apos;s short form instead of YYYY-MM-DD.</source>
        <translation>Выводить даты в краткой форме текущей локали вместо YYYY-MM-DD.</translation>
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
        <translation>%1 — не дата; укажите её как YYYY-MM-DD или в краткой форме вашей локали, например %2.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Дополнительную информацию можно получить по команде «%1 --help».</translation>
    </message>
    <message>
        <source>--settings needs the name of a file.</source>
        <translation>Для --settings нужно имя файла.</translation>
    </message>
    <message numerus="yes">
        <source>--count needs two dates, FROM and TO, not %Ln.</source>
        <translation>
            <numerusform>Для --count нужны две даты, FROM и TO, а указана %Ln.</numerusform>
            <numerusform>Для --count нужны две даты, FROM и TO, а указаны %Ln.</numerusform>
            <numerusform>Для --count нужны две даты, FROM и TO, а указано %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>The count %1 is not a number from -32768 to 32767.</source>
        <translation>Значение %1 не является числом от -32768 до 32767.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and no holidays.</source>
        <translation>Нет файла настроек %1; подсчёт ведётся с выходными в субботу и воскресенье, без праздников.</translation>
    </message>
    <message>
        <source>Cannot write the answers to standard output.</source>
        <translation>Не удаётся записать ответы в стандартный вывод.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>A line of standard input, by its number, and what is wrong with it.</extracomment>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>Add the holidays of the iCalendar file FILE to the settings file, as the window&apos;s Save writes it.</source>
        <translation>Добавить праздники из файла iCalendar FILE в файл настроек, в том виде, в каком его записывает «Сохранить» в окне.</translation>
    </message>
    <message>
        <source>A-B</source>
        <extracomment>The name of --years&apos; value in --help: two years, the first and the last.</extracomment>
        <translation>A-B</translation>
    </message>
    <message>
        <source>Write the holidays of the settings file to the iCalendar file FILE.</source>
        <translation>Записать праздники из файла настроек в файл iCalendar FILE.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off and no holidays.</source>
        <translation>Нет файла настроек %1; используются выходные в субботу и воскресенье, без праздников.</translation>
    </message>
    <message>
        <source>Print the date N working days before each DATE, or before each date read from standard input, one a line, when no DATE is given.</source>
        <translation>Вывести дату за N рабочих дней до каждой DATE, а если DATE не задана, — до каждой даты со стандартного ввода, по одной в строке.</translation>
    </message>
    <message>
        <source>The start dates for --add and --subtract, or FROM and TO for --count.</source>
        <translation>Начальные даты для --add и --subtract или FROM и TO для --count.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 указан более одного раза.</translation>
    </message>
    <message>
        <source>%1 needs the name of one file.</source>
        <translation>Для %1 нужно имя одного файла.</translation>
    </message>
    <message>
        <source>%1 takes no dates: %2.</source>
        <translation>%1 не принимает даты: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together. Only one of %3 can be given.</source>
        <translation>%1 и %2 нельзя использовать вместе. Можно задать только одну из опций %3.</translation>
    </message>
    <message>
        <source>%1 belongs to no option. Give --add N or --count FROM TO before the dates, or --import FILE or --export FILE.</source>
        <translation>%1 не относится ни к одной опции. Укажите --add N или --count FROM TO перед датами либо --import FILE или --export FILE.</translation>
    </message>
    <message>
        <source>%1 is no option. A date that starts with &quot;-&quot; must follow &quot;--&quot;, as in: %2 --add 5 -- %3</source>
        <translation>%1 — не опция. Дата, начинающаяся с «-», должна стоять после «--», например: %2 --add 5 -- %3</translation>
    </message>
    <message>
        <source>line %1 is too long: a line may hold at most %2 bytes.</source>
        <translation>строка %1 слишком длинная: строка может содержать не более %2 байт.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --add counts forward, from the first working day on or after each date. To count back, use --subtract.</source>
        <translation>Число %1 принимается за 0: --add считает вперёд, от первого рабочего дня в день даты или после него. Чтобы считать назад, используйте --subtract.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --subtract counts back, from the last working day on or before each date. To count forward, use --add.</source>
        <translation>Число %1 принимается за 0: --subtract считает назад, от последнего рабочего дня в день даты или до него. Чтобы считать вперёд, используйте --add.</translation>
    </message>
    <message>
        <source>The date that lies N working days after each DATE, one a line.  A DATE on a weekend day or a holiday counts from the first working day after it; a count of 0 or less answers with that working day.  N is read as the window&apos;s count box reads it (the number at its start, a fraction cut off) and must lie from -32768 to 32767.</source>
        <translation>Дата через N рабочих дней после каждой DATE, по одной в строке.  DATE, приходящаяся на выходной или праздник, отсчитывается от первого рабочего дня после неё; количество 0 или меньше даёт этот рабочий день.  N читается так же, как его читает поле количества в окне (число в начале, без дробной части), и должно лежать в пределах от -32768 до 32767.</translation>
    </message>
    <message>
        <source>The date that lies N working days before each DATE, the mirror of --add: a DATE on a weekend day or a holiday counts from the last working day before it.</source>
        <translation>Дата за N рабочих дней до каждой DATE, зеркало --add: DATE в выходной или праздник отсчитывается от последнего рабочего дня перед ней.</translation>
    </message>
    <message>
        <source>Writes the holidays as an iCalendar file, one whole-day event each.</source>
        <translation>Записывает праздники в файл iCalendar, каждый как событие на целый день.</translation>
    </message>
    <message>
        <source>The number of working days after FROM up to and including TO; FROM itself is never counted.  Spreadsheet NETWORKDAYS counts FROM as well, and numpy&apos;s busday_count counts FROM but not TO, so their numbers can differ from this one by one.</source>
        <translation>Число рабочих дней после FROM по TO включительно; сам FROM никогда не считается.  ЧИСТРАБДНИ в электронных таблицах считает и FROM, а busday_count из numpy считает FROM, но не TO, поэтому их результаты могут отличаться от этого на единицу.</translation>
    </message>
    <message>
        <source>Answers the working-day calculator in the terminal, with the weekend days and holidays of the settings file.</source>
        <translation>Отвечает в терминале на вопрос расчёта рабочих дней, с выходными и праздничными днями из файла настроек.</translation>
    </message>
    <message>
        <source>Dates are read as YYYY-MM-DD or in any form the window&apos;s start box reads in your locale.</source>
        <translation>Даты читаются в виде YYYY-MM-DD или в любой форме, которую поле начальной даты в окне читает в вашей локали.</translation>
    </message>
    <message>
        <source>A date that starts with &quot;-&quot; goes after &quot;--&quot;.</source>
        <translation>Дата, начинающаяся с «-», ставится после «--».</translation>
    </message>
    <message>
        <source>Without DATE, --add and --subtract read the dates from standard input and write one line for each line read: the answer, or an empty line when there is none, with the reason and the line&apos;s number on standard error.</source>
        <translation>Без DATE опции --add и --subtract читают даты со стандартного ввода и выводят по строке на каждую прочитанную строку: ответ или пустую строку, если ответа нет, а причину и номер строки — в стандартный поток ошибок.</translation>
    </message>
    <message>
        <source>Without --settings the program reads the file the window&apos;s Read reads; when there is none it counts with Saturday and Sunday off and no holidays, and says so on standard error.</source>
        <translation>Без --settings программа читает файл, который читает «Загрузить» в окне; если его нет, она считает с выходными в субботу и воскресенье и без праздников и сообщает об этом в стандартный поток ошибок.</translation>
    </message>
    <message>
        <source>Without options the program opens its window; given only the name of an .ics file, it opens the window and imports the file&apos;s holidays there.</source>
        <translation>Без опций программа открывает своё окно; если указано только имя файла .ics, она открывает окно и импортирует в нём праздники из этого файла.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every question was answered, 1 when the settings file cannot be read or a line of standard input got no answer, 2 for a wrong use of the options.</source>
        <translation>Код возврата: 0, если на все вопросы получен ответ, 1, если файл настроек не удаётся прочитать или строка стандартного ввода осталась без ответа, 2 при неправильном использовании параметров.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie before %2.</source>
        <translation>Для %1 нет ответа: он пришёлся бы на дату раньше %2.</translation>
    </message>
    <message>
        <source>Adds the holidays of an iCalendar file to the settings file, all of them or none, and says how many were added, already listed or skipped.  Only the days in the years A to B count, or in this year and the next, of single events and repeating ones alike; the days outside are counted apart.  --years all takes every year the file&apos;s dates reach, a repeating event without an end up to 2050.  Properties that carry no dates and cannot be read (such as an empty DESCRIPTION) are left out and counted; a damaged date refuses the file and names its line.</source>
        <translation>Добавляет праздники из файла iCalendar в файл настроек, все или ни одного, и сообщает, сколько добавлено, уже было в списке или пропущено.  Учитываются только дни годов с A по B или этого и следующего года — как у разовых, так и у повторяющихся событий; дни вне этих лет считаются отдельно.  --years all берёт все годы, которых достигают даты файла, а повторяющееся событие без конца — до 2050 года.  Свойства без дат, которые не удаётся прочитать (например, пустой DESCRIPTION), пропускаются и подсчитываются; повреждённая дата приводит к отказу с указанием её строки.</translation>
    </message>
    <message>
        <source>The years %1 are in the wrong order: give the first year first, as in %2-%3.</source>
        <translation>Годы %1 указаны в неверном порядке: сначала укажите первый год, например %2-%3.</translation>
    </message>
    <message>
        <source>It has no entry %1: it is not this program&apos;s window library.</source>
        <translation>В ней нет точки входа %1: это не библиотека окна этой программы.</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 could not be loaded.
%2</source>
        <translation>Не удаётся открыть окно: не удалось загрузить его библиотеку %1.
%2</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 is missing. It was looked for as %2. Install the program again, or copy the library beside the program.</source>
        <translation>Не удаётся открыть окно: нет его библиотеки %1. Её искали как %2. Переустановите программу или скопируйте библиотеку рядом с программой.</translation>
    </message>
    <message>
        <source>%1 lies outside the calendar, which runs from %2 to %3.</source>
        <translation>%1 лежит за пределами календаря, который охватывает даты с %2 по %3.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie after %2.</source>
        <translation>Для %1 нет ответа: он пришёлся бы на дату после %2.</translation>
    </message>
    <message>
        <source>Count the public holidays of the region CODE (such as DE-BY) instead of the settings file&apos;s region; none counts none.</source>
        <translation>Учитывать государственные праздники региона CODE (например, DE-BY) вместо региона из файла настроек; none — не учитывать никаких.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Write the region CODE into the settings file, as the window&apos;s Save writes it; none removes it.</source>
        <translation>Записать регион CODE в файл настроек так же, как это делает «Сохранить» в окне; none удаляет его.</translation>
    </message>
    <message>
        <source>List the regions whose public holidays are built in: the code, the name and the years with data.</source>
        <translation>Вывести регионы со встроенными государственными праздниками: код, название и годы, за которые есть данные.</translation>
    </message>
    <message>
        <source>--region does not go with %1.</source>
        <translation>--region не сочетается с %1.</translation>
    </message>
    <message>
        <source>There are no public holidays for the region %1; give a code that --regions lists, such as DE-BY, or none.</source>
        <translation>Для региона %1 нет государственных праздников; укажите код из списка --regions, например DE-BY, или none.</translation>
    </message>
    <message>
        <source>%1 is not a date: %2 is a %3, not a %4.</source>
        <translation>%1 — не дата: %2 — это %3, а не %4.</translation>
    </message>
    <message>
        <source>Remove the holidays before DATE from the settings file, as the window&apos;s Save writes it, and say how many were removed.</source>
        <translation>Удалить из файла настроек праздники до DATE, записав его так же, как «Сохранить» в окне, и сообщить, сколько удалено.</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Removes every holiday before DATE, saves the settings file and says how many were removed.</source>
        <translation>Удаляет все праздники до DATE, сохраняет файл настроек и сообщает, сколько удалено.</translation>
    </message>
    <message>
        <source>--import names each date it adds after the SUMMARY of its events (a date already listed keeps its own name) and then lists the dates added as --list does; --export writes each holiday&apos;s name as its event&apos;s SUMMARY.</source>
        <translation>--import называет каждую добавленную дату по SUMMARY её событий (дата, которая уже есть в списке, сохраняет своё название) и затем выводит добавленные даты так же, как --list; --export записывает название каждого праздника в SUMMARY его события.</translation>
    </message>
    <message>
        <source>Nothing to do: give --add N or --count FROM TO, --import FILE or --export FILE, --list or --remove-before DATE.</source>
        <translation>Нечего делать: укажите --add N или --count FROM TO, --import FILE или --export FILE, --list или --remove-before DATE.</translation>
    </message>
    <message>
        <source>Holidays removed: %1, still listed: %2</source>
        <translation>Удалено праздников: %1, осталось в списке: %2</translation>
    </message>
    <message>
        <source>Print the holidays of the settings file, one a line: the date as YYYY-MM-DD, a tab, the weekday in English, a tab and the name; then the working days, each with a fourth field &quot;working&quot;.</source>
        <translation>Вывести праздники из файла настроек, по одному в строке: дата в виде ГГГГ-ММ-ДД, табуляция, день недели по-английски, табуляция и название; затем рабочие дни, у каждого четвёртое поле «working».</translation>
    </message>
    <message>
        <source>Make DATE a working day in the settings file, as the window&apos;s Working Day does: a weekend date or a public holiday becomes a working date.</source>
        <translation>Сделать ДАТУ рабочим днём в файле настроек, как это делает «Рабочий день» в окне: выходной или государственный праздник становится рабочим днём.</translation>
    </message>
    <message>
        <source>Make DATE a non-working day in the settings file, as the window&apos;s Non-Working Day does: a working date is taken off its list.</source>
        <translation>Сделать ДАТУ выходным днём в файле настроек, как это делает «Выходной день» в окне: рабочий день убирается из своего списка.</translation>
    </message>
    <message>
        <source>Prints the holidays, one a line: YYYY-MM-DD, a tab, the weekday in English, a tab and the holiday&apos;s name (empty when it has none).  Prints nothing when there are none.  The working days (weekend dates and public holidays that are worked) follow on lines of their own with a fourth field, &quot;working&quot;: 2026-02-14, Saturday, the name (&quot;Make-up day (CN)&quot; for a region&apos;s, empty for your own) and &quot;working&quot;, separated by tabs.</source>
        <translation>Выводит праздники, по одному в строке: ГГГГ-ММ-ДД, табуляция, день недели по-английски, табуляция и название праздника (пустое, если его нет).  Ничего не выводит, если праздников нет.  Рабочие дни (выходные и праздники, в которые работают) идут отдельными строками с четвёртым полем «working»: 2026-02-14, Saturday, название («Make-up day (CN)» для дней региона, пустое для ваших) и «working», через табуляцию.</translation>
    </message>
    <message>
        <source>--work makes DATE a working day, as the window&apos;s Working Day does: a weekend date or a public holiday of the region becomes a working date, which --add, --subtract and --count then count; a holiday on DATE is taken off the list.  --no-work undoes it, as Non-Working Day does: a working date is taken off its list, and any other working day becomes a holiday.  Both save the settings file and say what DATE now is.</source>
        <translation>--work делает ДАТУ рабочим днём, как «Рабочий день» в окне: выходной или государственный праздник региона становится рабочим днём, и --add, --subtract и --count его учитывают; праздник на ДАТУ убирается из списка.  --no-work отменяет это, как «Выходной день»: рабочий день убирается из своего списка, а любой другой рабочий день становится праздником.  Обе команды сохраняют файл настроек и сообщают, чем теперь является ДАТА.</translation>
    </message>
    <message>
        <source>Cannot add more working days: the list holds %1 already. Remove some with --no-work first.</source>
        <translation>Больше рабочих дней добавить нельзя: в списке уже %1. Сначала удалите часть с помощью --no-work.</translation>
    </message>
    <message>
        <source>Cannot add more holidays: the list holds %1 already. Remove some with --remove-before first.</source>
        <translation>Больше праздников добавить нельзя: в списке уже %1. Сначала удалите часть с помощью --remove-before.</translation>
    </message>
    <message>
        <source>%1 is a working day.</source>
        <translation>%1 — рабочий день.</translation>
    </message>
    <message>
        <source>%1 is a non-working day.</source>
        <translation>%1 — выходной день.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s bank holidays too.</source>
        <translation>С --region или --set-region: учитывать и банковские выходные дни региона.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s optional days off too.</source>
        <translation>С --region или --set-region: учитывать и необязательные выходные дни региона.</translation>
    </message>
    <message>
        <source>With a region, --add, --subtract and --count count its public holidays too, and warn when an answer lies outside the years with data or in years whose holidays are only estimated.  --list and --export give its public holidays after the list, in the years A to B or in this year and the next, each name followed by the code in brackets.  --bank-holidays and --optional-days count its bank holidays and optional days off too.</source>
        <translation>С регионом --add, --subtract и --count учитывают и его государственные праздники и предупреждают, если ответ выходит за годы, за которые есть данные, или попадает в годы, праздники которых лишь расчётные.  --list и --export выводят его праздники после списка — за годы с A по B или за этот и следующий год, — с кодом в скобках после каждого названия.  --bank-holidays и --optional-days учитывают и его банковские и необязательные выходные дни.</translation>
    </message>
    <message>
        <source>Lists the regions whose public holidays are built in, from date-holidays and chinese-days: the ISO code, the name and the years with data, one a line, and for a region whose later years are estimated, the last year with official data.</source>
        <translation>Выводит регионы со встроенными государственными праздниками (из date-holidays и chinese-days): код ISO, название и годы, за которые есть данные, по одному в строке, а для региона, чьи последние годы расчётные, — последний год с официальными данными.</translation>
    </message>
    <message>
        <source>Writes the region into the settings file: its public holidays then count as non-working days, as a region chosen in the window does; with --bank-holidays or --optional-days, those days too.  --set-region none removes it.  --region CODE uses a region for one run, in place of the file&apos;s.</source>
        <translation>Записывает регион в файл настроек: его государственные праздники тогда считаются нерабочими днями, как при выборе региона в окне; с --bank-holidays или --optional-days — и эти дни.  --set-region none удаляет его.  --region CODE использует регион в одном запуске вместо региона из файла.</translation>
    </message>
    <message>
        <source>%1 goes with --region or --set-region.</source>
        <translation>%1 используется только с --region или --set-region.</translation>
    </message>
    <message>
        <source>%1 needs a region, not none.</source>
        <translation>%1 требует региона, а не none.</translation>
    </message>
    <message>
        <source>With --import: take the dates of the years A to B instead of this year and the next; a single year A takes that year alone; &quot;all&quot; takes every year the file&apos;s dates reach.</source>
        <translation>С --import: взять даты за годы с A по B вместо этого и следующего года; один год A берёт только этот год; «all» берёт все годы, которых достигают даты файла.</translation>
    </message>
    <message>
        <source>There is no calendar file &quot;%1&quot;.</source>
        <translation>Файла календаря «%1» нет.</translation>
    </message>
    <message>
        <source>The calendar file &quot;%1&quot; cannot be read.</source>
        <translation>Файл календаря «%1» не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The years %1 are neither one year nor two years from 1 to 9999, such as 2027 or 2027-2028.</source>
        <translation>%1 — это ни один год, ни два года от 1 до 9999 (например, 2027 или 2027-2028).</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>Нет файла настроек %1; подсчёт ведётся с выходными в субботу и воскресенье и официальными праздниками %2.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off, an empty holiday list and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>Нет файла настроек %1; начало с выходными в субботу и воскресенье, пустым списком праздников и официальными праздниками %2.</translation>
    </message>
    <message>
        <source>Subscribe to the calendar published at URL (https://, http:// or webcal://): fetch it, keep its days in the settings file and count them besides the holiday list.</source>
        <translation>Подписаться на календарь, опубликованный по адресу URL (https://, http:// или webcal://): загрузить его, хранить его дни в файле настроек и учитывать их наряду со списком праздников.</translation>
    </message>
    <message>
        <source>URL</source>
        <extracomment>The name of an option&apos;s value in --help: a web address.</extracomment>
        <translation>URL</translation>
    </message>
    <message>
        <source>List the subscribed calendars: the address, the name, the days kept, the last good fetch and the next one due.</source>
        <translation>Перечислить календари по подписке: адрес, название, число хранимых дней, последняя удачная загрузка и время следующей.</translation>
    </message>
    <message>
        <source>Fetch every subscribed calendar now and keep the new copies.</source>
        <translation>Загрузить сейчас каждый календарь по подписке и сохранить новые копии.</translation>
    </message>
    <message>
        <source>End the subscription to the calendar at URL.</source>
        <translation>Отменить подписку на календарь по адресу URL.</translation>
    </message>
    <message>
        <source>Subscribes to a calendar that is published at an address, as companies, schools and governments publish their closing days: fetches it, says what it gives as --import does, and keeps the last good copy of its days in the settings file, apart from the holiday list.  Its days count as non-working days, in this year and the next at each fetch unless --years fixes the years.  --refresh fetches every subscription again (asking the server only for a changed copy); a fetch that fails or gives a broken calendar keeps the last good copy and says so.  --subscriptions lists them, --unsubscribe URL ends one.  --add, --subtract, --count and --list use the last good copies and never wait for the network.</source>
        <translation>Подписывается на календарь, опубликованный по адресу, — так компании, школы и ведомства публикуют свои нерабочие дни: загружает его, сообщает, что он даёт, как --import, и хранит последнюю удачную копию его дней в файле настроек отдельно от списка праздников.  Его дни считаются нерабочими, при каждой загрузке — в текущем и следующем году, если --years не задаёт годы.  --refresh снова загружает каждую подписку (запрашивая у сервера только изменённую копию); неудачная загрузка или повреждённый календарь оставляют последнюю удачную копию, о чём сообщается.  --subscriptions перечисляет подписки, --unsubscribe URL отменяет одну.  --add, --subtract, --count и --list используют последние удачные копии и никогда не ждут сети.</translation>
    </message>
    <message>
        <source>--years goes with --import, --export, --list and --subscribe only.</source>
        <translation>--years используется только с --import, --export, --list и --subscribe.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar at %1.</source>
        <translation>Оформлена подписка на календарь по адресу %1.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar %1 at %2.</source>
        <translation>Оформлена подписка на календарь %1 по адресу %2.</translation>
    </message>
    <message>
        <source>Days: %1 (%2)</source>
        <translation>Дней: %1 (%2)</translation>
    </message>
    <message>
        <source>On your holiday list already: %1, on weekend days: %2</source>
        <translation>Уже в вашем списке праздников: %1, в выходные дни: %2</translation>
    </message>
    <message>
        <source>They count besides your holiday list and take none of its room.</source>
        <translation>Они учитываются наряду с вашим списком праздников и не занимают в нём места.</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 — не адрес календаря: укажите адрес, начинающийся с https://, http:// или webcal://.</translation>
    </message>
    <message>
        <source>There are %1 subscriptions already, as many as the settings file keeps. Remove one with --unsubscribe first.</source>
        <translation>Подписок уже %1 — столько, сколько вмещает файл настроек. Сначала отмените одну с помощью --unsubscribe.</translation>
    </message>
    <message>
        <source>There are no subscriptions to refresh.</source>
        <translation>Нет подписок для обновления.</translation>
    </message>
    <message>
        <source>There is no subscription to %1.</source>
        <translation>Подписки на %1 нет.</translation>
    </message>
    <message>
        <source>The subscription to %1 was removed.</source>
        <translation>Подписка на %1 отменена.</translation>
    </message>
    <message>
        <source>warning: there is no keyring to keep the password in: it is asked for again at each fetch.</source>
        <translation>предупреждение: нет связки ключей, где можно хранить пароль; он будет запрашиваться при каждой загрузке.</translation>
    </message>
    <message>
        <source>Give the command on a terminal to type them; the password is then kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>Выполните команду в терминале, чтобы ввести их; тогда пароль будет храниться в связке ключей рабочего стола, а не в файле настроек.</translation>
    </message>
    <message>
        <source>The calendar at %1 asks for a user name and password.</source>
        <translation>Календарь по адресу %1 требует имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>User name: </source>
        <extracomment>Asked on the terminal; the user name offered is in brackets, taken by pressing Enter.</extracomment>
        <translation>Имя пользователя: </translation>
    </message>
    <message>
        <source>User name [%1]: </source>
        <translation>Имя пользователя [%1]: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Пароль: </translation>
    </message>
    <message>
        <source>warning: public holidays of %1 are known for %2–%3 only; days outside those years are counted without them.</source>
        <extracomment>%1 a region&apos;s code, %2–%3 the years of its data.</extracomment>
        <translation>предупреждение: государственные праздники %1 известны только за %2–%3 гг.; дни за пределами этих лет считаются без них.</translation>
    </message>
    <message>
        <source>warning: the public holidays of %1 after %2 are estimated, as the official list for those years is not published yet; they are counted as the rules give them.</source>
        <extracomment>%1 a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>предупреждение: государственные праздники региона %1 после %2 года расчётные, так как официальный список на эти годы ещё не опубликован; они считаются так, как их дают правила.</translation>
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
        <translation>Выход</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: writes the weekend days and holidays to the settings file. Short: the button is about 57 pixels wide.</extracomment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: loads the weekend days and holidays from the settings file, in place of those the window shows. Short: the button is about 57 pixels wide.</extracomment>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Previous year</source>
        <extracomment>What a screen reader says for the buttons &quot;&lt;&lt;&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; and &quot;&gt;&gt;&quot;.</extracomment>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Следующий год</translation>
    </message>
    <message>
        <source>Month/Year</source>
        <extracomment>Stands in the month title only until the first month is shown.</extracomment>
        <translation>Месяц/Год</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Вид месяца</translation>
    </message>
    <message>
        <source>Make</source>
        <extracomment>Caption of the frame that holds the two choices &quot;Working Day&quot; and &quot;Non-Working Day&quot;: a click on one makes the selected day or weekday that (as in &quot;Make it a working day&quot;). One short word or two.</extracomment>
        <translation>Отметить как</translation>
    </message>
    <message>
        <source>Working Day</source>
        <extracomment>A choice that makes the selected date, or every such weekday, a working day. At most about 89 pixels wide.</extracomment>
        <translation>Рабочий день</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <extracomment>A choice that makes the selected date a holiday, or every such weekday a weekend day. At most about 89 pixels wide.</extracomment>
        <translation>Выходной день</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <extracomment>What a screen reader says for the arrow that marks the status of the selection.</extracomment>
        <translation>Отмечен как рабочий день</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>Отмечен как выходной день</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <extracomment>Caption of the frame of the calculator: a start date plus a number of working days gives the resulting date. At most about 110 pixels.</extracomment>
        <translation>Расчёт рабочих дней</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Начальная дата</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>Between the start date above it and the number of working days below it: the start date plus that many working days. About 41 pixels.</extracomment>
        <translation>плюс</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>Количество рабочих дней</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <extracomment>Stands after the box with the number of working days, as the unit of that number (&quot;5 working days&quot;). About 57 pixels.</extracomment>
        <translation>раб. дней</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>Итоговая дата</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <extracomment>The holiday list is full (it holds at most 100 dates).</extracomment>
        <translation>Больше праздничных дней добавить нельзя.</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Title of the box that says the list of working dates is full.
----------
Title of the box that says the holiday list is full.</extracomment>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <extracomment>The key of the choice &quot;Working Day&quot;: Alt and a letter of its translated caption, not one of the other choice&apos;s key. Where the caption has no letter the keyboard types (Japanese, Chinese), the caption shows the letter in brackets, as in &quot;営業日(W)&quot;.</extracomment>
        <translation>Alt+Р</translation>
        <extra-caption>Working Day</extra-caption>
    </message>
    <message>
        <source>Alt+N</source>
        <extracomment>The key of the choice &quot;Non-Working Day&quot;: Alt and a letter of its translated caption, not one of the other choice&apos;s key. Where the caption has no letter the keyboard types (Japanese, Chinese), the caption shows the letter in brackets, as in &quot;休業日(N)&quot;.</extracomment>
        <translation>Alt+В</translation>
        <extra-caption>Non-Working Day</extra-caption>
    </message>
    <message>
        <source>Current status of the selection</source>
        <translation>Текущее состояние выделения</translation>
    </message>
    <message>
        <source>Cannot Add More Working Days</source>
        <extracomment>The list of working dates is full (it holds at most 100 dates).</extracomment>
        <translation>Больше рабочих дней добавить нельзя.</translation>
    </message>
    <message>
        <source>Mark Every %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a working day: &quot;Mark Every Saturday Working&quot;.</extracomment>
        <translation>Сделать рабочим днём недели: %1</translation>
    </message>
    <message>
        <source>Mark Every %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a weekend day: &quot;Mark Every Saturday Non-Working&quot;.</extracomment>
        <translation>Сделать выходным днём недели: %1</translation>
    </message>
    <message>
        <source>Mark %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a working day: &quot;Mark 14/02/2026 Working&quot;.</extracomment>
        <translation>Отметить %1 как рабочий день</translation>
    </message>
    <message>
        <source>Mark %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a non-working day: &quot;Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Отметить %1 как выходной день</translation>
    </message>
    <message>
        <source>Holiday List…</source>
        <translation>Список праздников…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::FileQuestions</name>
    <message>
        <source>%1 holds 1 holiday and a weekend that this window has not read.</source>
        <translation>Файл %1 содержит 1 праздничный день и выходные дни, которые это окно не загружало.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays and a weekend that this window has not read.</source>
        <translation>
            <numerusform>Файл %1 содержит %Ln праздничный день и выходные дни, которые это окно не загружало.</numerusform>
            <numerusform>Файл %1 содержит %Ln праздничных дня и выходные дни, которые это окно не загружало.</numerusform>
            <numerusform>Файл %1 содержит %Ln праздничных дней и выходные дни, которые это окно не загружало.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds 1 holiday that this window has not read.</source>
        <translation>Файл %1 содержит 1 праздничный день, который это окно не загружало.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays that this window has not read.</source>
        <translation>
            <numerusform>Файл %1 содержит %Ln праздничный день, который это окно не загружало.</numerusform>
            <numerusform>Файл %1 содержит %Ln праздничных дня, которые это окно не загружало.</numerusform>
            <numerusform>Файл %1 содержит %Ln праздничных дней, которые это окно не загружало.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds a weekend that this window has not read.</source>
        <translation>Файл %1 содержит выходные дни, которые это окно не загружало.</translation>
    </message>
    <message>
        <source>%1 gives 1 holiday another name than this window does.</source>
        <translation>В файле %1 у 1 праздничного дня другое название, чем в этом окне.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %Ln holidays other names than this window does.</source>
        <translation>
            <numerusform>В файле %1 у %Ln праздничного дня другое название, чем в этом окне.</numerusform>
            <numerusform>В файле %1 у %Ln праздничных дней другие названия, чем в этом окне.</numerusform>
            <numerusform>В файле %1 у %Ln праздничных дней другие названия, чем в этом окне.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no region, unlike this window.</source>
        <translation>В файле %1 нет региона, в отличие от этого окна.</translation>
    </message>
    <message>
        <source>%1 holds the region %2, which this window has not read.</source>
        <translation>Файл %1 содержит регион %2, который это окно не загружало.</translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the holidays that this window shows.</source>
        <translation>
            <numerusform>В файле %1 больше нет %Ln из праздничных дней, показанных в этом окне.</numerusform>
            <numerusform>В файле %1 больше нет %Ln из праздничных дней, показанных в этом окне.</numerusform>
            <numerusform>В файле %1 больше нет %Ln из праздничных дней, показанных в этом окне.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed since this window last read or saved it.</source>
        <translation>Файл %1 изменился с тех пор, как это окно в последний раз загружало или сохраняло его.</translation>
    </message>
    <message>
        <source>Merge and Save keeps the changes of both. Replace writes only what this window shows.</source>
        <translation>«Объединить и сохранить» сохраняет изменения обеих сторон. «Заменить» записывает только то, что показано в этом окне.</translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln holidays, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>Объединить нельзя: вместе получился бы %Ln праздничный день, больше %1, которые вмещает список. «Заменить» записывает только то, что показано в этом окне.</numerusform>
            <numerusform>Объединить нельзя: вместе получилось бы %Ln праздничных дня, больше %1, которые вмещает список. «Заменить» записывает только то, что показано в этом окне.</numerusform>
            <numerusform>Объединить нельзя: вместе получилось бы %Ln праздничных дней, больше %1, которые вмещает список. «Заменить» записывает только то, что показано в этом окне.</numerusform>
        </translation>
    </message>
    <message>
        <source>The two cannot be merged: together they would make all seven days of the week weekend days. Replace writes only what this window shows.</source>
        <translation>Объединить нельзя: вместе все семь дней недели стали бы выходными. «Заменить» записывает только то, что показано в этом окне.</translation>
    </message>
    <message>
        <source>Replace writes the settings this window shows in its place. Cancel leaves the file as it is.</source>
        <translation>«Заменить» записывает на его место настройки, показанные в этом окне. «Отмена» оставляет файл как есть.</translation>
    </message>
    <message>
        <source>Merge and Save</source>
        <extracomment>Button: writes the window&apos;s changes and the file&apos;s together into the file.</extracomment>
        <translation>Объединить и сохранить</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button: writes what the window shows over the file, dropping the file&apos;s changes.</extracomment>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and read the file?</source>
        <translation>Отбросить несохранённые изменения и загрузить файл?</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and loads the settings file, as the window&apos;s &quot;Read&quot; button does; use the same word as that button.</extracomment>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>The weekend days or holidays have changed since they were last saved or read. Save them before the program ends?</source>
        <translation>Выходные или праздничные дни изменились с момента последнего сохранения или загрузки. Сохранить их перед выходом?</translation>
    </message>
    <message>
        <source>%1 holds 1 working day that this window has not read.</source>
        <translation>Файл %1 содержит 1 рабочий день, который это окно не загружало.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln working days that this window has not read.</source>
        <translation>
            <numerusform>Файл %1 содержит %Ln рабочий день, который это окно не загружало.</numerusform>
            <numerusform>Файл %1 содержит %Ln рабочих дня, которые это окно не загружало.</numerusform>
            <numerusform>Файл %1 содержит %Ln рабочих дней, которые это окно не загружало.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the working days that this window shows.</source>
        <translation>
            <numerusform>В файле %1 больше нет %Ln из рабочих дней, показанных в этом окне.</numerusform>
            <numerusform>В файле %1 больше нет %Ln из рабочих дней, показанных в этом окне.</numerusform>
            <numerusform>В файле %1 больше нет %Ln из рабочих дней, показанных в этом окне.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln working days, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>Объединить их нельзя: вместе получился бы %Ln рабочий день, больше %1, которые вмещает список. «Заменить» записывает только то, что показывает это окно.</numerusform>
            <numerusform>Объединить их нельзя: вместе получилось бы %Ln рабочих дня, больше %1, которые вмещает список. «Заменить» записывает только то, что показывает это окно.</numerusform>
            <numerusform>Объединить их нельзя: вместе получилось бы %Ln рабочих дней, больше %1, которые вмещает список. «Заменить» записывает только то, что показывает это окно.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was saved. Create that file again, or remove the link so that Save writes a file of its own in its place, then save again.</source>
        <translation>Ничего не сохранено. Создайте этот файл снова или удалите ссылку, чтобы «Сохранить» записало на её место собственный файл, и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>%1 holds subscribed calendars, or copies of them, that this window has not read.</source>
        <translation>%1 содержит календари по подписке или их копии, которые это окно не прочитало.</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and open %1?</source>
        <extracomment>%1 the settings file to open.</extracomment>
        <translation>Отбросить несохранённые изменения и открыть %1?</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and opens another settings file, as &quot;Open Settings File…&quot; in the month view&apos;s menu does.</extracomment>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendar</name>
    <message>
        <source>(without a name)</source>
        <translation>(без названия)</translation>
    </message>
    <message>
        <source>Skipped, events with times of day (meetings): %1</source>
        <translation>Пропущено событий со временем дня (встреч): %1</translation>
    </message>
    <message>
        <source>Skipped, cancelled events: %1</source>
        <translation>Пропущено отменённых событий: %1</translation>
    </message>
    <message>
        <source>Skipped, events without a date: %1</source>
        <translation>Пропущено событий без даты: %1</translation>
    </message>
    <message>
        <source>Skipped, dates before the year 1 or after the year 9999: %1</source>
        <translation>Пропущено дат до 1 года или после 9999 года: %1</translation>
    </message>
    <message>
        <source>Cannot import holidays from the calendar file &quot;%1&quot;.
%2</source>
        <translation>Не удаётся импортировать праздники из файла календаря «%1».
%2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, too large for a calendar of holidays. Export fewer years from the calendar program, then import that file.</source>
        <translation>Файл больше %1 МБ — слишком велик для календаря праздников. Экспортируйте из программы календаря меньше лет и импортируйте этот файл.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it holds no calendar that can be read. Choose an .ics file exported by a calendar program.</source>
        <translation>Файл не является файлом iCalendar: в нём нет календаря, который можно прочитать. Выберите файл .ics, экспортированный программой календаря.</translation>
    </message>
    <message>
        <source>The file&apos;s parts lie inside one another more deeply than in any calendar, so it is not read. Choose an .ics file exported by a calendar program.</source>
        <translation>Части файла вложены друг в друга глубже, чем в любом календаре, поэтому он не читается. Выберите файл .ics, экспортированный программой календаря.</translation>
    </message>
    <message>
        <source>The calendar in the file holds no events, so there are no dates to import.</source>
        <translation>В календаре в файле нет событий, поэтому импортировать нечего.</translation>
    </message>
    <message>
        <source>Holidays added: %1</source>
        <translation>Добавлено праздников: %1</translation>
    </message>
    <message>
        <source>Already listed: %1</source>
        <translation>Уже в списке: %1</translation>
    </message>
    <message>
        <source>Holidays imported from the calendar file &quot;%1&quot;.
%2</source>
        <translation>Праздники импортированы из файла календаря «%1».
%2</translation>
    </message>
    <message>
        <source>Non-working day</source>
        <translation>Выходной день</translation>
    </message>
    <message>
        <source>Cannot export the holidays to the calendar file &quot;%1&quot;.
%2</source>
        <translation>Не удаётся экспортировать праздники в файл календаря «%1».
%2</translation>
    </message>
    <message>
        <source>Skipped, events that end before they start: %1</source>
        <translation>Пропущено событий, которые кончаются раньше, чем начинаются: %1</translation>
    </message>
    <message>
        <source>Skipped, events with a negative length (DURATION): %1</source>
        <translation>Пропущено событий с отрицательной длительностью (DURATION): %1</translation>
    </message>
    <message>
        <source>Skipped, events and other parts after the end of the calendar (END:VCALENDAR): %1</source>
        <translation>Пропущено событий и других частей после конца календаря (END:VCALENDAR): %1</translation>
    </message>
    <message>
        <source>Skipped, dates outside %1: %2</source>
        <translation>Пропущено дат вне %1: %2</translation>
    </message>
    <message>
        <source>Properties that could not be read, ignored: %1</source>
        <translation>Свойства, которые не удалось прочитать, пропущены: %1</translation>
    </message>
    <message>
        <source>Events that repeat without an end were counted up to %1.</source>
        <translation>Повторяющиеся события без конца учтены до %1 года.</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 в строке %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>The reading of the file was stopped.</source>
        <translation>Чтение файла прервано.</translation>
    </message>
    <message>
        <source>Part of the event &quot;%1&quot; cannot be read%2, so its dates are not certain. Correct the file or export it again.</source>
        <translation>Часть события «%1» не удаётся прочитать%2, поэтому его даты не определены. Исправьте файл или экспортируйте его заново.</translation>
    </message>
    <message>
        <source>Part of the time zone &quot;%1&quot; cannot be read%2, so the dates of its events are not certain. Correct the file or export it again.</source>
        <translation>Часть часового пояса «%1» не удаётся прочитать%2, поэтому даты его событий не определены. Исправьте файл или экспортируйте его заново.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; names a day or time that does not exist%2, such as a 13th month or 30 February. Correct the file or export it again.</source>
        <translation>Событие «%1» указывает несуществующий день или время%2, например 13-й месяц или 30 февраля. Исправьте файл или экспортируйте его заново.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; repeats in a way that cannot be imported%2: more than one rule, an exception rule (EXRULE), repeats within a day, or extra periods. Export the calendar with single dates, or remove that event.</source>
        <translation>Событие «%1» повторяется так, что его нельзя импортировать%2: больше одного правила, правило исключения (EXRULE), повторы в течение дня или дополнительные периоды. Экспортируйте календарь с отдельными датами или удалите это событие.</translation>
    </message>
    <message>
        <source>The file holds repeating events (&quot;%1&quot;%2), and their dates can only be worked out within the years %3 to %4. Choose years within them.</source>
        <translation>В файле есть повторяющиеся события («%1»%2), а их даты можно рассчитать только в пределах годов с %3 по %4. Выберите годы в этих пределах.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the event &quot;%1&quot;%2 repeats too often to be worked out for so many years. Choose fewer years, or export fewer events.</source>
        <translation>Этот календарь слишком долго разворачивать: событие «%1»%2 повторяется слишком часто, чтобы рассчитать его на столько лет. Выберите меньше лет или экспортируйте меньше событий.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the time zone &quot;%1&quot;%2 changes its clocks far more often than any real time zone. Correct the file or export it again.</source>
        <translation>Этот календарь слишком долго разворачивать: часовой пояс «%1»%2 переводит часы гораздо чаще, чем любой настоящий пояс. Исправьте файл или экспортируйте его заново.</translation>
    </message>
    <message>
        <source>Dates in the file: %1, not listed yet: %2.</source>
        <translation>Дат в файле: %1, ещё не в списке: %2.</translation>
    </message>
    <message>
        <source>By year: %1.</source>
        <translation>По годам: %1.</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2. Nothing was added.</source>
        <translation>Свободно мест в списке праздников: %1 из %2. Ничего не добавлено.</translation>
    </message>
    <message>
        <source>Fewer years will fit: choose fewer years.</source>
        <translation>Поместится меньше лет: выберите меньший диапазон.</translation>
    </message>
    <message>
        <source>Not even one year&apos;s dates fit: remove holidays from the list first.</source>
        <translation>Не помещаются даже даты одного года: сначала удалите праздники из списка.</translation>
    </message>
    <message>
        <source>This is a folder, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>Это папка, а не файл календаря. Укажите вместо неё имя файла .ics.</translation>
    </message>
    <message>
        <source>This is a named pipe, a device or a socket, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>Это именованный канал, устройство или сокет, а не файл календаря. Укажите вместо этого имя файла .ics.</translation>
    </message>
    <message>
        <source>Working days in the file: %1, not listed yet: %2.</source>
        <translation>Рабочих дней в файле: %1, ещё не в списке: %2.</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2. Nothing was added.</source>
        <translation>Свободно в списке рабочих дней: %1 из %2. Ничего не добавлено.</translation>
    </message>
    <message>
        <source>Choose fewer years, or remove working days from the list first.</source>
        <translation>Выберите меньше лет или сначала удалите рабочие дни из списка.</translation>
    </message>
    <message>
        <source>Working days added: %1</source>
        <translation>Добавлено рабочих дней: %1</translation>
    </message>
    <message>
        <source>Working days already listed: %1</source>
        <translation>Рабочих дней уже в списке: %1</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Рабочий день</translation>
    </message>
    <message>
        <source>a yearly rule with BYMONTHDAY but without BYMONTH cannot be expanded correctly here</source>
        <translation>годовое правило с BYMONTHDAY, но без BYMONTH, здесь нельзя развернуть правильно</translation>
    </message>
    <message>
        <source>a negative BYMONTHDAY in a daily rule cannot be expanded correctly here</source>
        <translation>отрицательный BYMONTHDAY в ежедневном правиле здесь нельзя развернуть правильно</translation>
    </message>
    <message>
        <source>BYSETPOS in a weekly rule cannot be expanded correctly here</source>
        <translation>BYSETPOS в еженедельном правиле здесь нельзя развернуть правильно</translation>
    </message>
    <message>
        <source>BYYEARDAY together with BYMONTH cannot be expanded correctly here</source>
        <translation>BYYEARDAY вместе с BYMONTH здесь нельзя развернуть правильно</translation>
    </message>
    <message>
        <source>BYWEEKNO with a week at the turn of the year, a week counted from the end of the year, or without BYDAY cannot be expanded correctly here</source>
        <translation>BYWEEKNO с неделей на стыке лет, с неделей, отсчитанной от конца года, или без BYDAY здесь нельзя развернуть правильно</translation>
    </message>
    <message>
        <source>the rule does not give the event&apos;s own start (DTSTART), which is always its first date</source>
        <translation>правило не даёт собственное начало события (DTSTART), которое всегда его первая дата</translation>
    </message>
    <message>
        <source>The calendar library crashed.</source>
        <translation>Библиотека календарей аварийно завершилась.</translation>
    </message>
    <message>
        <source>It took too long.</source>
        <translation>Это заняло слишком много времени.</translation>
    </message>
    <message>
        <source>It needed too much memory.</source>
        <translation>Ей потребовалось слишком много памяти.</translation>
    </message>
    <message>
        <source>Its answer was too long.</source>
        <translation>Её ответ оказался слишком длинным.</translation>
    </message>
    <message>
        <source>Its answer could not be understood.</source>
        <translation>Её ответ не удалось понять.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Её не удалось запустить.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; cannot be imported%2: %3. Export the calendar with single dates, or remove that event.</source>
        <translation>Событие «%1» нельзя импортировать%2: %3. Экспортируйте календарь с отдельными датами или удалите это событие.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped on the rule on line %1 (%2). %3 Nothing was changed. Remove that event, or export the calendar again.</source>
        <translation>Не удалось прочитать этот календарь: программа чтения остановилась на правиле в строке %1 (%2). %3 Ничего не изменено. Удалите это событие или экспортируйте календарь заново.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped. %1 Nothing was changed. Export the calendar again, or choose another file.</source>
        <translation>Не удалось прочитать этот календарь: программа чтения остановилась. %1 Ничего не изменено. Экспортируйте календарь заново или выберите другой файл.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates.</source>
        <translation>Нечего импортировать: в файле нет дат на целый день.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates in %1.</source>
        <translation>Нечего импортировать: в файле нет дат на целый день за %1.</translation>
    </message>
    <message>
        <source>The file&apos;s dates do not fit even for one year: each year gives more than the %1 dates the list can hold.</source>
        <translation>Даты файла не помещаются даже за один год: каждый год даёт больше дат, чем %1, которые вмещает список.</translation>
    </message>
    <message>
        <source>The calendar ends before its END:VCALENDAR line: it came cut off.</source>
        <translation>Календарь обрывается до строки END:VCALENDAR: он пришёл не полностью.</translation>
    </message>
    <message>
        <source>The calendar gives %1 days for %2, more than the %3 a subscription can keep. Subscribe for fewer years.</source>
        <translation>Календарь даёт %1 дн. за %2 — больше, чем %3, которые может хранить подписка. Подпишитесь на меньшее число лет.</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendarActions</name>
    <message>
        <source>Import holidays from calendar file…</source>
        <translation>Импортировать праздники из файла календаря…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Export holidays to calendar file…</source>
        <translation>Экспортировать праздники в файл календаря…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.ics)&quot; as it is.</extracomment>
        <translation>Файлы iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>holidays.ics</source>
        <extracomment>The name the export dialog offers for the new file; keep &quot;.ics&quot;.</extracomment>
        <translation>prazdniki.ics</translation>
    </message>
    <message>
        <source>Import holidays from calendar file</source>
        <translation>Импорт праздников из файла календаря</translation>
    </message>
    <message>
        <source>Export holidays to calendar file</source>
        <translation>Экспорт праздников в файл календаря</translation>
    </message>
    <message>
        <source>1 holiday added.</source>
        <extracomment>Told to a screen reader once an import has added its dates.</extracomment>
        <translation>Добавлен 1 праздник.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays added.</source>
        <translation>
            <numerusform>Добавлен %Ln праздник.</numerusform>
            <numerusform>Добавлено %Ln праздника.</numerusform>
            <numerusform>Добавлено %Ln праздников.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscribe to Calendar…</source>
        <translation>Подписаться на календарь…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>Fetches the subscribed calendars again.</extracomment>
        <translation>Обновить</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Import Holidays from %1</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for an import: &quot;Import Holidays from holidays.ics&quot; (the file&apos;s name).</extracomment>
        <translation>Импортировать праздники из файла %1</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListDialog</name>
    <message>
        <source>Remove Before</source>
        <translation>Удалить до</translation>
    </message>
    <message>
        <source>Remove every holiday &amp;before:</source>
        <translation>Удалить все праздники &amp;до:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Buttons of the holiday list. &quot;&amp;&quot; goes before the letter that Alt presses the button with: a letter of the translated caption that the other buttons do not use. Remove: removes the selected holidays.</extracomment>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Remove &amp;Before…</source>
        <extracomment>Opens a question for a date and removes every holiday before it.</extracomment>
        <translation>Удалить &amp;до…</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <extracomment>Shows the selected holiday&apos;s month in the window.</extracomment>
        <translation>&amp;Показать</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Праздники</translation>
    </message>
    <message>
        <source>No holiday lies before %1.</source>
        <translation>До %1 нет ни одного праздника.</translation>
    </message>
    <message>
        <source>Remove the holiday before %1?</source>
        <extracomment>The one holiday that lies before the date %1: the question whether to remove it.</extracomment>
        <translation>Удалить праздник до %1?</translation>
    </message>
    <message numerus="yes">
        <source>Remove the %Ln holidays before %1?</source>
        <extracomment>%Ln holidays lie before the date %1: the question whether to remove them.</extracomment>
        <translation>
            <numerusform>Удалить %Ln праздник, предшествующий %1?</numerusform>
            <numerusform>Удалить %Ln праздника, предшествующих %1?</numerusform>
            <numerusform>Удалить %Ln праздников, предшествующих %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>1 stays listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: one holiday would be left.</extracomment>
        <translation>В списке останется 1 праздник.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: how many would be left.</extracomment>
        <translation>
            <numerusform>В списке останется %Ln праздник.</numerusform>
            <numerusform>В списке останутся %Ln праздника.</numerusform>
            <numerusform>В списке останется %Ln праздников.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 holiday removed. %1</source>
        <extracomment>Told to a screen reader after one holiday was removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>Удалён 1 праздник. %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays removed. %1</source>
        <extracomment>Told to a screen reader after holidays were removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>
            <numerusform>Удалён %Ln праздник. %1</numerusform>
            <numerusform>Удалено %Ln праздника. %1</numerusform>
            <numerusform>Удалено %Ln праздников. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Holidays</source>
        <extracomment>The holiday list dialog&apos;s pages: the holidays, and the dates that are worked although they are weekend days or public holidays.</extracomment>
        <translation>Празд&amp;ники</translation>
    </message>
    <message>
        <source>&amp;Working Days</source>
        <translation>Р&amp;абочие дни</translation>
    </message>
    <message>
        <source>Edit Holiday List</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for what was done in the dialog Holidays: names changed, holidays removed.</extracomment>
        <translation>Изменить список праздников</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListModel</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>%1 of %2 holidays listed</source>
        <extracomment>Above the table of holidays: how many are listed of the most the list takes, e.g. &quot;23 of 100 holidays listed&quot;.</extracomment>
        <translation>В списке праздников: %1 из %2</translation>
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
        <translation>Импорт праздников</translation>
    </message>
    <message>
        <source>Calendar file: %1</source>
        <translation>Файл календаря: %1</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Stands before the first year whose dates are imported (a number box).</extracomment>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Stands before the last year whose dates are imported (a number box).</extracomment>
        <translation>По</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Button: adds the dates shown to the holiday list.</extracomment>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>New: %1, already listed: %2, on weekend days: %3, outside %4: %5</source>
        <translation>Новых: %1, уже в списке: %2, в выходные дни: %3, вне %4: %5</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2.</source>
        <translation>Свободно мест в списке праздников: %1 из %2.</translation>
    </message>
    <message>
        <source>Every one of these dates is listed already.</source>
        <translation>Все эти даты уже есть в списке.</translation>
    </message>
    <message>
        <source>Reading the calendar file</source>
        <extracomment>What a screen reader says for the progress bar of the import&apos;s preview.</extracomment>
        <translation>Чтение файла календаря</translation>
    </message>
    <message>
        <source>Dates in the file</source>
        <extracomment>What a screen reader says for the list of the dates the file gives.</extracomment>
        <translation>Даты в файле</translation>
    </message>
    <message>
        <source>(working day)</source>
        <extracomment>In the import&apos;s list of dates, after a date that the file gives as a working day (a make-up working day), not a holiday.</extracomment>
        <translation>(рабочий день)</translation>
    </message>
    <message>
        <source>Working days: %1, new: %2</source>
        <extracomment>In the import&apos;s preview: the dates the file gives as working days (make-up working days), which go into the list of working days.</extracomment>
        <translation>Рабочих дней: %1, новых: %2</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2.</source>
        <translation>Свободно в списке рабочих дней: %1 из %2.</translation>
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
        <translation>Сочетания клавиш</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The columns of the list of keyboard shortcuts.</extracomment>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Anywhere in the window</source>
        <translation>В любом месте окна</translation>
    </message>
    <message>
        <source>In the month view, while it has the focus</source>
        <translation>В виде месяца, когда он в фокусе</translation>
    </message>
</context>
<context>
    <name>daytab::LockWait</name>
    <message>
        <source>Save goes on as soon as it has finished.</source>
        <translation>Сохранение продолжится, как только та программа закончит.</translation>
    </message>
    <message>
        <source>DAYTAB</source>
        <translation>DAYTAB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>&amp;Сегодня</translation>
    </message>
    <message>
        <source>&amp;Week Numbers</source>
        <translation>Номера &amp;недель</translation>
    </message>
    <message>
        <source>&amp;Count Working Days…</source>
        <translation>&amp;Подсчитать рабочие дни…</translation>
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
        <translation>Предыдущий или следующий день; в строке дней недели — соседний день недели</translation>
    </message>
    <message>
        <source>The same weekday a week before or after; up from the first week, the weekday row</source>
        <translation>Тот же день недели неделей раньше или позже; вверх из первой недели — строка дней недели</translation>
    </message>
    <message>
        <source>The month before or after</source>
        <translation>Предыдущий или следующий месяц</translation>
    </message>
    <message>
        <source>The year before or after</source>
        <translation>Предыдущий или следующий год</translation>
    </message>
    <message>
        <source>The first or last day of the month</source>
        <translation>Первый или последний день месяца</translation>
    </message>
    <message>
        <source>Selects the day or the weekday, as a click does</source>
        <translation>Выбирает день или день недели, как щелчок мышью</translation>
    </message>
    <message>
        <source>Opens the month view&apos;s menu</source>
        <extracomment>In the list of keyboard shortcuts: what the Menu key and Shift+F10 do.</extracomment>
        <translation>Открывает меню вида месяца</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a day</source>
        <translation>Расширяет подсчитываемые дни от выбранного дня на один день</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a week</source>
        <translation>Расширяет подсчитываемые дни от выбранного дня на неделю</translation>
    </message>
</context>
<context>
    <name>daytab::PrintActions</name>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Печать…</translation>
    </message>
    <message>
        <source>E&amp;xport PDF…</source>
        <translation>Экспорт в P&amp;DF…</translation>
    </message>
    <message>
        <source>What do you want to print?</source>
        <translation>Что напечатать?</translation>
    </message>
    <message>
        <source>&amp;Year Planner %1</source>
        <extracomment>A button: the whole year of the month shown, on one page. %1 is the year.</extracomment>
        <translation>&amp;Годовой календарь %1</translation>
    </message>
    <message>
        <source>&amp;Month: %1</source>
        <extracomment>A button: only the month shown. %1 is the month and its year, &quot;March 2027&quot;.</extracomment>
        <translation>&amp;Месяц: %1</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.
%2</source>
        <translation>Не удаётся записать PDF-файл «%1».
%2</translation>
    </message>
    <message>
        <source>PDF file written: %1</source>
        <extracomment>Told to a screen reader once the PDF file is written; %1 is its name.</extracomment>
        <translation>PDF-файл записан: %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
</context>
<context>
    <name>daytab::Printout</name>
    <message>
        <source>Holidays and working days</source>
        <extracomment>The heading of the list of named days beside a printed month or year: the holidays with a name, the region&apos;s public holidays and the working days by exception.</extracomment>
        <translation>Праздники и рабочие дни</translation>
    </message>
</context>
<context>
    <name>daytab::RangeCount</name>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days between two dates selected in the month view.</extracomment>
        <translation>Подсчитанные рабочие дни</translation>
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
        <translation>%1 — %2 (%3)</translation>
    </message>
    <message>
        <source>Public Holidays</source>
        <translation>Государственные праздники</translation>
    </message>
    <message>
        <source>Search by country, region or code</source>
        <translation>Поиск по стране, региону или коду</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>What a screen reader says for the search box of the list of regions.</extracomment>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Регионы</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first entry of the list of regions: no region, no public holidays.</extracomment>
        <translation>Без региона</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the list of a region&apos;s public holidays: the date and the holiday&apos;s name.</extracomment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Use its weekend days too</source>
        <translation>Использовать и выходные дни региона</translation>
    </message>
    <message>
        <source>No public holidays are counted; only the weekend days and your own list.</source>
        <translation>Государственные праздники не учитываются — только выходные дни и ваш собственный список.</translation>
    </message>
    <message>
        <source>Years with data: %1–%2</source>
        <translation>Годы, за которые есть данные: %1–%2</translation>
    </message>
    <message>
        <source>Public holidays in %1:</source>
        <translation>Государственные праздники в %1 году:</translation>
    </message>
    <message>
        <source>%1 (observed)</source>
        <translation>%1 (перенос)</translation>
    </message>
    <message>
        <source>Its weekend days: %1</source>
        <translation>Выходные дни региона: %1</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <extracomment>What a screen reader says for the button that empties the search box.</extracomment>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a row of a region&apos;s public holidays: the date and the holiday&apos;s name (&quot;Mon 29 Mar: Easter Monday&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No public holidays are counted now.</source>
        <extracomment>Told to a screen reader once &quot;None&quot; is chosen in Public Holidays.</extracomment>
        <translation>Теперь государственные праздники не учитываются.</translation>
    </message>
    <message>
        <source>Public holidays of %1 are counted now.</source>
        <extracomment>Told to a screen reader once a region is chosen in Public Holidays: its name as the list shows it, &quot;Germany – Bavaria (DE-BY)&quot;.</extracomment>
        <translation>Теперь учитываются государственные праздники: %1.</translation>
    </message>
    <message>
        <source>Count its bank holidays too</source>
        <translation>Учитывать и его банковские выходные</translation>
    </message>
    <message>
        <source>Count its optional days off too</source>
        <translation>Учитывать и его необязательные выходные</translation>
    </message>
    <message>
        <source>Years with data: %1–%2 (official until %3, estimated after)</source>
        <extracomment>The years of a region&apos;s data, and the last year of them whose holidays are the officially published ones.</extracomment>
        <translation>Годы, за которые есть данные: %1–%2 (официальные до %3, далее расчётные)</translation>
    </message>
    <message>
        <source>%1 (bank holiday)</source>
        <extracomment>A bank holiday in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (банковский выходной)</translation>
    </message>
    <message>
        <source>%1 (optional day off)</source>
        <extracomment>An optional day off in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (необязательный выходной)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day in the list of a region&apos;s holidays: %1 is the short weekday (&quot;Mon&quot;), %2 the date in the short form (&quot;3/29/2027&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Count No Public Holidays</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for choosing &quot;None&quot; in Public Holidays.</extracomment>
        <translation>Не учитывать государственные праздники</translation>
    </message>
    <message>
        <source>Count Public Holidays of %1</source>
        <translation>Учитывать государственные праздники: %1</translation>
    </message>
    <message>
        <source>Public Holidays…</source>
        <translation>Государственные праздники…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::RegionText</name>
    <message>
        <source>public holiday</source>
        <translation>государственный праздник</translation>
    </message>
    <message>
        <source>bank holiday</source>
        <extracomment>A day off for banks and most offices, counted because the user chose the region&apos;s bank holidays.</extracomment>
        <translation>банковский выходной</translation>
    </message>
    <message>
        <source>optional day off</source>
        <extracomment>A day that employers or local authorities may give off, counted because the user chose the region&apos;s optional days.</extracomment>
        <translation>необязательный выходной</translation>
    </message>
    <message>
        <source>observed</source>
        <extracomment>A holiday that stands in for one on another day.</extracomment>
        <translation>перенос</translation>
    </message>
    <message>
        <source>estimated</source>
        <extracomment>A holiday of a year whose official list is not published yet, worked out from the rules.</extracomment>
        <translation>расчётный</translation>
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
        <translation>Государственные праздники %1 известны только за %2–%3 гг.</translation>
    </message>
    <message>
        <source>The public holidays of %1 after %2 are estimated: the official list for those years is not published yet</source>
        <extracomment>%1 is a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>Государственные праздники региона %1 после %2 года расчётные: официальный список на эти годы ещё не опубликован</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFile</name>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>Такого файла ещё нет. Нажмите «Сохранить», чтобы создать его.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>У вас нет прав на чтение этого файла. Дайте себе право на чтение (или попросите об этом того, кто обслуживает этот компьютер) и повторите попытку.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>Файл неполон: он заканчивается до строки %1.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 (for %2) must say &quot;true&quot; or &quot;false&quot;.</source>
        <translation>Файл повреждён: в строке %1 (для дня «%2») должно стоять «true» или «false».</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 must hold the number of holidays, from 0 to %2.</source>
        <translation>Файл повреждён: строка %1 должна содержать число праздничных дней, от 0 до %2.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 does not hold a real date in the form month/day/year.</source>
        <translation>Файл повреждён: строка %1 не содержит настоящей даты в виде месяц/день/год.</translation>
    </message>
    <message>
        <source>All seven days of the week are marked as weekend days; at least one must be a working day.</source>
        <translation>Все семь дней недели отмечены как выходные; хотя бы один должен быть рабочим.</translation>
    </message>
    <message>
        <source>The file was left as it is. You can mend it in a text editor; Save would replace it with the settings the window shows now.</source>
        <translation>Файл оставлен как есть. Его можно исправить в текстовом редакторе; «Сохранить» заменит его настройками, показанными сейчас в окне.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>The file is not plain text: it seems to be saved as UTF-16 or to hold binary data.</source>
        <translation>Файл не является простым текстом: похоже, он сохранён в UTF-16 или содержит двоичные данные.</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <extracomment>The system&apos;s own words for the cause of a failure, on a line of their own.</extracomment>
        <translation>Подробности: %1</translation>
    </message>
    <message>
        <source>A folder stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>На месте файла находится папка. Переименуйте или удалите эту папку и повторите попытку.</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <extracomment>Goes into &quot;This is not an ordinary file but %1.&quot;</extracomment>
        <translation>именованный канал (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>нечто другое, а не файл</translation>
    </message>
    <message>
        <source>This is not an ordinary file but %1. Only ordinary files are read or written; remove it, then try again.</source>
        <translation>Это не обычный файл, а %1. Читаются и записываются только обычные файлы; удалите его и повторите попытку.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <extracomment>Names a user who has no name on this system, by the user&apos;s number.</extracomment>
        <translation>пользователь с номером %1</translation>
    </message>
    <message>
        <source>This is a symbolic link that belongs to another user (%1). Links are followed only when they are your own or the system&apos;s, so the file it leads to was neither read nor changed. Remove the link if you did not make it, then try again.</source>
        <translation>Это символическая ссылка, принадлежащая другому пользователю (%1). По ссылкам переходят, только если они ваши или системные, поэтому файл, на который она ведёт, не был ни прочитан, ни изменён. Удалите ссылку, если вы её не создавали, и повторите попытку.</translation>
    </message>
    <message>
        <source>This is a symbolic link to &quot;%1&quot;, and there is no such file. A link is never followed to create a file, so nothing was created. Create that file or remove the link, then try again.</source>
        <translation>Это символическая ссылка на «%1», а такого файла нет. Для создания файла по ссылке никогда не переходят, поэтому ничего не создано. Создайте этот файл или удалите ссылку и повторите попытку.</translation>
    </message>
    <message>
        <source>This is a symbolic link that never reaches a file: its links lead round in a circle or through too many others. Correct or remove the link, then try again.</source>
        <translation>Это символическая ссылка, которая так и не приводит к файлу: её ссылки идут по кругу или через слишком много других. Исправьте или удалите ссылку и повторите попытку.</translation>
    </message>
    <message>
        <source>The file cannot be reached.</source>
        <translation>Файл недоступен.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then try again.</source>
        <translation>Файл защищён от записи и не был изменён. Снимите защиту от записи и повторите попытку.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Такого файла нет.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>Не удалось прочитать файл до конца.</translation>
    </message>
    <message>
        <source>The file was replaced by another one while it was being read or written, so it was left alone. Try again.</source>
        <translation>Файл был заменён другим во время чтения или записи, поэтому его не тронули. Повторите попытку.</translation>
    </message>
    <message>
        <source>Nothing was changed: the file still holds what it held before.</source>
        <translation>Ничего не изменено: файл по-прежнему содержит то, что было в нём раньше.</translation>
    </message>
    <message>
        <source>Putting the old content back failed as well, so the file may now be incomplete; write it again once the problem is solved.</source>
        <translation>Вернуть прежнее содержимое тоже не удалось, поэтому файл теперь может быть неполным; запишите его ещё раз, когда проблема будет устранена.</translation>
    </message>
    <message>
        <source>The new content could not be written.</source>
        <translation>Не удалось записать новое содержимое.</translation>
    </message>
    <message>
        <source>The disk did not confirm that the new content is stored.</source>
        <translation>Диск не подтвердил, что новое содержимое сохранено.</translation>
    </message>
    <message>
        <source>No new file could be made in its folder &quot;%1&quot;.</source>
        <translation>Не удалось создать новый файл в его папке «%1».</translation>
    </message>
    <message>
        <source>The new file could not take the place of the old one.</source>
        <translation>Новый файл не смог занять место старого.</translation>
    </message>
    <message>
        <source>The file is too large to be written over in place, so it was not changed.</source>
        <translation>Файл слишком велик, чтобы перезаписать его на месте, поэтому он не изменён.</translation>
    </message>
    <message>
        <source>The file could not be cut to its new length.</source>
        <translation>Не удалось обрезать файл до новой длины.</translation>
    </message>
    <message>
        <source>Cannot save the settings file &quot;%1&quot;.
%2</source>
        <translation>Не удаётся сохранить файл настроек «%1».
%2</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;.
%2</source>
        <translation>Не удаётся прочитать файл настроек «%1».
%2</translation>
    </message>
    <message>
        <source>The file was left as it is. Mend it in a text editor, then try again.</source>
        <translation>Файл оставлен как есть. Исправьте его в текстовом редакторе и повторите попытку.</translation>
    </message>
    <message>
        <source>Line %1 names the region &quot;%2&quot;, whose public holidays this program does not know.</source>
        <translation>В строке %1 указан регион «%2», государственные праздники которого этой программе неизвестны.</translation>
    </message>
    <message numerus="yes">
        <source>The file is too large to be a settings file: line %1 does not start within its first %Ln bytes.</source>
        <translation>
            <numerusform>Файл слишком велик для файла настроек: строка %1 не начинается в пределах первого %Ln байта.</numerusform>
            <numerusform>Файл слишком велик для файла настроек: строка %1 не начинается в пределах первых %Ln байт.</numerusform>
            <numerusform>Файл слишком велик для файла настроек: строка %1 не начинается в пределах первых %Ln байт.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was read, but not all of it.
%2</source>
        <translation>Файл настроек «%1» прочитан, но не полностью.
%2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>Not every holiday name could be read. Names left out: %1, on these lines: %2. Each such line must hold a listed date as month/day/year, a tab and a name of at most %3 characters in UTF-8. All the dates were read. You can mend those lines in a text editor and read the file again; Save would write it without the names that were left out.</source>
        <translation>Не все названия праздников удалось прочитать. Пропущено названий: %1, в строках: %2. Каждая такая строка должна содержать дату из списка в виде месяц/день/год, табуляцию и название длиной не более %3 символов в UTF-8. Все даты прочитаны. Эти строки можно исправить в текстовом редакторе и прочитать файл заново; «Сохранить» записало бы его без пропущенных названий.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then try again.</source>
        <translation>Не удалось создать его папку «%1», поэтому ничего не сохранено. Проверьте, можете ли вы её создать и не находится ли на её месте файл, и повторите попытку.</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then try again.</source>
        <translation>Вы не можете записывать в папку программы, а папка для ваших собственных файлов неизвестна (возможно, не задана переменная окружения HOME). Запустите программу из своей учётной записи и повторите попытку.</translation>
    </message>
    <message>
        <source>%1 is being saved by another program (PID %2).</source>
        <translation>Файл %1 сейчас записывает другая программа (PID %2).</translation>
    </message>
    <message>
        <source>%1 is being saved by another program.</source>
        <translation>Файл %1 сейчас записывает другая программа.</translation>
    </message>
    <message>
        <source>Nothing was written. Try again once the other program has finished.</source>
        <translation>Ничего не записано. Повторите попытку, когда другая программа закончит работу.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; does not exist.</source>
        <translation>Его папка «%1» не существует.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the way to the file is a symbolic link that belongs to another user (%2). Links are followed only when they are your own or the system&apos;s, so it was not followed and nothing was read or changed. Remove the link if you did not make it, then try again.</source>
        <translation>«%1» на пути к файлу — символическая ссылка другого пользователя (%2). По ссылкам переходят, только если они ваши или системные, поэтому программа не перешла по ней и ничего не прочитано и не изменено. Удалите ссылку, если создали её не вы, и повторите попытку.</translation>
    </message>
    <message>
        <source>The file was replaced by something else during the Save: what now stands in its place is not the file that was written, so the new settings may not be in it. Look at what is there, remove it if you did not put it there, then save again.</source>
        <translation>Во время сохранения файл был заменён чем-то другим: то, что теперь стоит на его месте, — не записанный файл, поэтому новых настроек в нём может не быть. Посмотрите, что там находится, удалите это, если не вы это туда поместили, и сохраните снова.</translation>
    </message>
    <message>
        <source>Not every working day could be read. Lines left out: %1, on these lines: %2. Each such line must hold one date as month/day/year, each date once and at most %3 of them. The other dates were read. You can mend those lines in a text editor and read the file again; Save would write it without them.</source>
        <translation>Не все рабочие дни удалось прочитать. Пропущено строк: %1, а именно: %2. Каждая такая строка должна содержать одну дату в виде месяц/день/год, каждую дату один раз и не более %3 дат. Остальные даты прочитаны. Эти строки можно исправить в текстовом редакторе и прочитать файл снова; «Сохранить» записало бы его без них.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which is gone: there is no such file any more.</source>
        <translation>%1 — символическая ссылка на %2, а этого файла больше нет.</translation>
    </message>
    <message>
        <source>Not every line of the subscribed calendars could be read. Lines left out: %1, on these lines: %2. The other lines were read. The next refresh of a subscription fetches its days anew; Save would write the file without those lines.</source>
        <translation>Не все строки календарей по подписке удалось прочитать. Пропущено строк: %1, номера строк: %2. Остальные строки прочитаны. Следующее обновление подписки загрузит её дни заново; «Сохранить» запишет файл без этих строк.</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileActions</name>
    <message>
        <source>The file&apos;s changes were merged in, and all is saved.</source>
        <extracomment>Told to a screen reader after Merge and Save.</extracomment>
        <translation>Изменения из файла объединены, всё сохранено.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>The file was read.</source>
        <extracomment>Told to a screen reader after Read has read the file.</extracomment>
        <translation>Файл прочитан.</translation>
    </message>
    <message>
        <source>Merge Changes from the Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for taking in the changes another program had saved, when Save merged them.</extracomment>
        <translation>Объединить изменения из файла настроек</translation>
    </message>
    <message>
        <source>Read Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for Read.</extracomment>
        <translation>Загрузить файл настроек</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileChoice</name>
    <message>
        <source>Open Settings File…</source>
        <translation>Открыть файл настроек…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As…</source>
        <translation>Сохранить настройки как…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Recent Settings Files</source>
        <translation>Недавние файлы настроек</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>Сохранить настройки как</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>Открыть файл настроек</translation>
    </message>
    <message>
        <source>Settings files (*.dat)</source>
        <extracomment>The file dialog&apos;s filters: keep &quot;(*.dat)&quot; and &quot;(*)&quot; as they are.</extracomment>
        <translation>Файлы настроек (*.dat)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileNotice</name>
    <message>
        <source>Until it is read, the window counts with Saturday and Sunday off and no holidays.</source>
        <translation>Пока файл не загружен, окно считает с выходными в субботу и воскресенье, без праздников.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Button of the notice about the settings file at the bottom of the window: takes the notice away.</extracomment>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Settings file notice</source>
        <extracomment>What a screen reader calls the notice about the settings file at the bottom of the window.</extracomment>
        <translation>Сообщение о файле настроек</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsUndoActions</name>
    <message>
        <source>Undo</source>
        <extracomment>The menu entry while there is nothing to undo; with a change to undo it reads &quot;Undo %1&quot;.</extracomment>
        <translation>Отменить</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>The menu entry while there is nothing to redo; with a change to redo it reads &quot;Redo %1&quot;.</extracomment>
        <translation>Повторить</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The menu entry that undoes a change, %1 its name: &quot;Undo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The menu entry that does an undone change again, %1 its name: &quot;Redo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Повторить: %1</translation>
    </message>
</context>
<context>
    <name>daytab::StandardButtons</name>
    <message>
        <source>Save</source>
        <extracomment>A box&apos;s button that writes the settings file, as the window&apos;s Save button does: use the same word as that button.</extracomment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>A box&apos;s button that lets the unsaved changes go: &quot;Don&apos;t Save&quot;.</extracomment>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A box&apos;s button that closes it and changes nothing.</extracomment>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionActions</name>
    <message>
        <source>Subscribe to Calendar</source>
        <translation>Подписка на календарь</translation>
    </message>
    <message>
        <source>The address of the published calendar (https://, http:// or webcal://):</source>
        <translation>Адрес опубликованного календаря (https://, http:// или webcal://):</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 — не адрес календаря: укажите адрес, начинающийся с https://, http:// или webcal://.</translation>
    </message>
    <message>
        <source>The calendar was fetched but could not be shown: %1</source>
        <translation>Календарь загружен, но показать его не удалось: %1</translation>
    </message>
    <message numerus="yes">
        <source>Subscribed to %1: %Ln days.</source>
        <extracomment>Told once a subscription is stored: its name and how many days it gives.</extracomment>
        <translation>
            <numerusform>Подписка на %1: %Ln день.</numerusform>
            <numerusform>Подписка на %1: %Ln дня.</numerusform>
            <numerusform>Подписка на %1: %Ln дней.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no keyring to keep the calendar&apos;s password in: it is asked for again when the program starts next.</source>
        <translation>Нет связки ключей, где можно хранить пароль календаря: он будет запрошен снова при следующем запуске программы.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionFetch</name>
    <message numerus="yes">
        <source>The server took longer than %Ln seconds to send the calendar.</source>
        <translation>
            <numerusform>Сервер отправлял календарь дольше %Ln секунды.</numerusform>
            <numerusform>Сервер отправлял календарь дольше %Ln секунд.</numerusform>
            <numerusform>Сервер отправлял календарь дольше %Ln секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>The calendar is larger than %1 MB.</source>
        <translation>Календарь больше %1 МБ.</translation>
    </message>
    <message>
        <source>The server sent the request on more than %1 times.</source>
        <translation>Сервер перенаправил запрос более %1 раз.</translation>
    </message>
    <message>
        <source>The server sent the request on from a secure address (https) to an insecure one (%1), which is not followed.</source>
        <translation>Сервер перенаправил запрос с защищённого адреса (https) на незащищённый (%1); такое перенаправление не выполняется.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is no web address.</source>
        <translation>Сервер перенаправил запрос на %1, а это не веб-адрес.</translation>
    </message>
    <message>
        <source>The fetch was stopped.</source>
        <translation>Загрузка остановлена.</translation>
    </message>
    <message numerus="yes">
        <source>The server sent nothing for %Ln seconds.</source>
        <translation>
            <numerusform>Сервер ничего не присылал %Ln секунду.</numerusform>
            <numerusform>Сервер ничего не присылал %Ln секунды.</numerusform>
            <numerusform>Сервер ничего не присылал %Ln секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Сервер ответил: %1 %2.</translation>
    </message>
    <message>
        <source>The calendar could not be fetched: %1</source>
        <translation>Не удалось загрузить календарь: %1</translation>
    </message>
    <message>
        <source>The server answered %1 instead of sending the calendar.</source>
        <translation>Сервер ответил %1 вместо того, чтобы отправить календарь.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionPasswordDialog</name>
    <message>
        <source>Calendar Password</source>
        <translation>Пароль календаря</translation>
    </message>
    <message>
        <source>The server of the calendar %1 asks for a user name and password. The password is kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>Сервер календаря %1 требует имя пользователя и пароль. Пароль хранится в связке ключей рабочего стола, а не в файле настроек.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Имя пользователя:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionText</name>
    <message>
        <source>The calendar %1 could not be refreshed; its last good copy is kept and it will be tried again later.
%2</source>
        <translation>Не удалось обновить календарь %1; его последняя удачная копия сохранена, попытка будет повторена позже.
%2</translation>
    </message>
    <message>
        <source>The calendar %1 could not be fetched.
%2</source>
        <translation>Не удалось загрузить календарь %1.
%2</translation>
    </message>
    <message>
        <source>The server asks for a user name and password.</source>
        <translation>Сервер запрашивает имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>The calendar %1 is no longer published (the server answered 410 Gone). The subscription ends, and its days no longer count.</source>
        <translation>Календарь %1 больше не публикуется (сервер ответил 410 Gone). Подписка прекращается, его дни больше не учитываются.</translation>
    </message>
    <message>
        <source>The server answered 304 Not Modified to a first fetch.</source>
        <translation>Сервер ответил 304 Not Modified на первую загрузку.</translation>
    </message>
    <message>
        <source>The calendar %1 has not changed.</source>
        <translation>Календарь %1 не изменился.</translation>
    </message>
    <message>
        <source>The new copy gives %1 days where the last good one gave %2: it is taken for a broken calendar.</source>
        <translation>Новая копия даёт %1 дн., а последняя удачная давала %2: она считается повреждённым календарём.</translation>
    </message>
    <message numerus="yes">
        <source>The calendar %1 gives %Ln days (%2).</source>
        <translation>
            <numerusform>Календарь %1 даёт %Ln день (%2).</numerusform>
            <numerusform>Календарь %1 даёт %Ln дня (%2).</numerusform>
            <numerusform>Календарь %1 даёт %Ln дней (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daytab::WeekText</name>
    <message>
        <source>W</source>
        <extracomment>Over the column of ISO week numbers beside the month&apos;s rows: the locale&apos;s usual abbreviation of &quot;week&quot; (&quot;KW&quot; in German), in at most about 22 pixels.</extracomment>
        <translation>Нед</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>An ISO week number in words, in tooltips and for screen readers: &quot;Week 13&quot;.</extracomment>
        <translation>Неделя %1</translation>
    </message>
</context>
<context>
    <name>daytab::Weekdays</name>
    <message>
        <source>Sunday</source>
        <translation>воскресенье</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>понедельник</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>вторник</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>среда</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>четверг</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>пятница</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>суббота</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
</context>
<context>
    <name>daytab::WindowAnnouncements</name>
    <message>
        <source>Resulting date: %1</source>
        <extracomment>What a screen reader is told when the calculator gives an answer: the date in the answer box (&quot;Resulting date: 1/4/2027&quot;).</extracomment>
        <translation>Итоговая дата: %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <extracomment>Told to a screen reader when the title gets its mark &quot;*&quot;: the window shows settings that are not saved.</extracomment>
        <translation>Есть несохранённые изменения</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Несохранённых изменений нет</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDatesPane</name>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Button of the working days&apos; page of the holiday list: takes the selected dates off the list of working days. &quot;&amp;&quot; goes before the letter that Alt presses it with.</extracomment>
        <translation>Удал&amp;ить</translation>
    </message>
    <message>
        <source>Working days</source>
        <extracomment>The table of the user&apos;s working dates, for a screen reader.</extracomment>
        <translation>Рабочие дни</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the working days&apos; table: the date, its weekday, and what the day would be if it were not worked (a weekend day, or the public holiday&apos;s name).</extracomment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>Worked instead of</source>
        <translation>Рабочий вместо</translation>
    </message>
    <message>
        <source>weekend day</source>
        <extracomment>In the working days&apos; table: the date would be a weekend day.</extracomment>
        <translation>выходной</translation>
    </message>
    <message>
        <source>(listed as a holiday: not worked)</source>
        <extracomment>In the working days&apos; table: the date is on the holiday list, which wins, so it is not worked.</extracomment>
        <translation>(в списке праздников: не рабочий)</translation>
    </message>
    <message>
        <source>%1 of %2 working days listed</source>
        <extracomment>Above the working days&apos; table: how many working days are listed and how many the list holds, as in &quot;2 of 100 working days listed&quot;.</extracomment>
        <translation>В списке рабочих дней: %1 из %2</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDayText</name>
    <message>
        <source>working day (make-up day, %1)</source>
        <extracomment>A weekend date that the region&apos;s government made a working day in exchange for a day off elsewhere, with the region&apos;s code, as in &quot;working day (make-up day, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>рабочий день (перенесённый рабочий день, %1)</translation>
    </message>
    <message>
        <source>working day (%1 worked, public holiday, %2)</source>
        <extracomment>A public holiday of the region that the user works: the holiday&apos;s name and the region&apos;s code, as in &quot;working day (Spring Festival worked, public holiday, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>рабочий день (%1 — рабочий, государственный праздник, %2)</translation>
    </message>
    <message>
        <source>working day (worked weekend day)</source>
        <extracomment>A weekend date that the user made a working day. Lower case: it follows a date.</extracomment>
        <translation>рабочий день (рабочий выходной)</translation>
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
            <numerusform>%Ln рабочий день</numerusform>
            <numerusform>%Ln рабочих дня</numerusform>
            <numerusform>%Ln рабочих дней</numerusform>
        </translation>
    </message>
    <message>
        <source>after %1 up to %2</source>
        <extracomment>The second line of the count: which days were counted, as the command line&apos;s --count counts them: those after the first date, up to and including the second.</extracomment>
        <translation>после %1 по %2 включительно</translation>
    </message>
</context>
</TS>
