<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CountWorkingDaysDialog</name>
    <message>
        <source>Count Working Days</source>
        <extracomment>Title of the dialog that counts the working days between two dates.</extracomment>
        <translation>営業日を数える</translation>
    </message>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days in the dialog.</extracomment>
        <translation>数えた営業日</translation>
    </message>
    <message>
        <source>C&amp;ount</source>
        <extracomment>Button of the dialog: counts the working days between the two dates.</extracomment>
        <translation>数える(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <extracomment>The first of the two dates to count between; &amp; marks the key (Alt+F).</extracomment>
        <translation>開始日(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <extracomment>The second of the two dates to count between; &amp; marks the key (Alt+T).</extracomment>
        <translation>終了日(&amp;T)：</translation>
    </message>
</context>
<context>
    <name>MonthViewAccessible</name>
    <message>
        <source>No date</source>
        <extracomment>What a screen reader says for an empty cell of the month view.</extracomment>
        <translation>日付なし</translation>
    </message>
    <message>
        <source>non-working day</source>
        <extracomment>What a screen reader says after a weekday&apos;s name or a date: whether it is a working day. Lower case, as it follows the name.</extracomment>
        <translation>休業日</translation>
    </message>
    <message>
        <source>working day</source>
        <translation>営業日</translation>
    </message>
    <message>
        <source>working day, other month</source>
        <translation>営業日、別の月</translation>
    </message>
    <message>
        <source>non-working day, other month</source>
        <translation>休業日、別の月</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>What a screen reader says of a holiday with a name, after its date: %1 whether it is a working day, %2 the name (&quot;non-working day; Christmas Day&quot;, &quot;non-working day; Easter Monday (public holiday, DE-BY)&quot;).</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader is told of a day just marked: its date (or weekday) and its description, &quot;Friday, January 1, 2027: non-working day&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1, today</source>
        <extracomment>What a screen reader says of today&apos;s cell after its description: &quot;working day, today&quot;. Lower case, as it follows the description.</extracomment>
        <translation>%1、今日</translation>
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
        <translation>日付ではありません。%1のように日付を入力してください。</translation>
    </message>
    <message>
        <source>The number of working days must lie from %1 to %2.</source>
        <translation>営業日数は%1～%2の範囲で指定してください。</translation>
    </message>
</context>
<context>
    <name>daytab::CommandLine</name>
    <message>
        <source>Print the date N working days after each DATE, or after each date read from standard input, one a line, when no DATE is given.</source>
        <translation>各 DATE の N 営業日後の日付を 1 行に 1 つずつ出力します。DATE を指定しないときは、標準入力から読んだ各日付について出力します。</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The name of --add&apos;s and --subtract&apos;s value in --help: a count of working days.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Print the number of working days after FROM up to and including TO (negative when TO lies before FROM).</source>
        <translation>FROM の翌日から TO まで（TO を含む）の営業日数を出力します（TO が FROM より前なら負の数）。</translation>
    </message>
    <message>
        <source>Read the weekend days and holidays from FILE instead of the file the window&apos;s Read reads.</source>
        <translation>ウィンドウの「読み込み」が読むファイルではなく、FILE から週末と休日を読み込みます。</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of an option&apos;s value in --help: a file&apos;s name.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Print dates in the locale&apos;s short form instead of YYYY-MM-DD.</source>
        <translation>日付を YYYY-MM-DD ではなくロケールの短い形式で出力します。</translation>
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
        <translation>「%1」</translation>
    </message>
    <message>
        <source>%1 is not a date; give it as YYYY-MM-DD or in your locale&apos;s short form, such as %2.</source>
        <translation>%1は日付ではありません。YYYY-MM-DD か、%2のようなロケールの短い形式で指定してください。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
    <message>
        <source>--settings needs the name of a file.</source>
        <translation>--settings にはファイル名が必要です。</translation>
    </message>
    <message numerus="yes">
        <source>--count needs two dates, FROM and TO, not %Ln.</source>
        <translation>
            <numerusform>--count には FROM と TO の 2 つの日付が必要です（%Ln個ではありません）。</numerusform>
        </translation>
    </message>
    <message>
        <source>The count %1 is not a number from -32768 to 32767.</source>
        <translation>日数%1が -32768～32767 の数ではありません。</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and no holidays.</source>
        <translation>設定ファイル%1がありません。土曜と日曜を休み、休日なしとして数えます。</translation>
    </message>
    <message>
        <source>Cannot write the answers to standard output.</source>
        <translation>答えを標準出力に書き込めません。</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>A line of standard input, by its number, and what is wrong with it.</extracomment>
        <translation>%1行目：%2</translation>
    </message>
    <message>
        <source>Add the holidays of the iCalendar file FILE to the settings file, as the window&apos;s Save writes it.</source>
        <translation>iCalendar ファイル FILE の休日を、ウィンドウの「保存」が書き込む設定ファイルに追加します。</translation>
    </message>
    <message>
        <source>A-B</source>
        <extracomment>The name of --years&apos; value in --help: two years, the first and the last.</extracomment>
        <translation>A-B</translation>
    </message>
    <message>
        <source>Write the holidays of the settings file to the iCalendar file FILE.</source>
        <translation>設定ファイルの休日を iCalendar ファイル FILE にエクスポートします。</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off and no holidays.</source>
        <translation>設定ファイル%1がありません。土曜と日曜を休み、休日なしとして始めます。</translation>
    </message>
    <message>
        <source>Print the date N working days before each DATE, or before each date read from standard input, one a line, when no DATE is given.</source>
        <translation>各 DATE の N 営業日前の日付を 1 行に 1 つずつ出力します。DATE を指定しないときは、標準入力から読んだ各日付について出力します。</translation>
    </message>
    <message>
        <source>The start dates for --add and --subtract, or FROM and TO for --count.</source>
        <translation>--add と --subtract の開始日、または --count の FROM と TO。</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 が 2 回以上指定されています。</translation>
    </message>
    <message>
        <source>%1 needs the name of one file.</source>
        <translation>%1 には 1 つのファイル名が必要です。</translation>
    </message>
    <message>
        <source>%1 takes no dates: %2.</source>
        <translation>%1 には日付を指定できません：%2。</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together. Only one of %3 can be given.</source>
        <translation>%1 と %2 は同時に使えません。%3 のうち 1 つだけを指定してください。</translation>
    </message>
    <message>
        <source>%1 belongs to no option. Give --add N or --count FROM TO before the dates, or --import FILE or --export FILE.</source>
        <translation>%1はどのオプションにも属しません。日付の前に --add N か --count FROM TO を、または --import FILE か --export FILE を指定してください。</translation>
    </message>
    <message>
        <source>%1 is no option. A date that starts with &quot;-&quot; must follow &quot;--&quot;, as in: %2 --add 5 -- %3</source>
        <translation>%1はオプションではありません。「-」で始まる日付は「--」の後に置いてください。例：%2 --add 5 -- %3</translation>
    </message>
    <message>
        <source>line %1 is too long: a line may hold at most %2 bytes.</source>
        <translation>%1行目が長すぎます：1 行は最大%2バイトです。</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --add counts forward, from the first working day on or after each date. To count back, use --subtract.</source>
        <translation>数%1は 0 として扱います：--add は前へ数え、各日付当日以降の最初の営業日から数えます。さかのぼって数えるには --subtract を使ってください。</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --subtract counts back, from the last working day on or before each date. To count forward, use --add.</source>
        <translation>数%1は 0 として扱います：--subtract はさかのぼって数え、各日付当日以前の最後の営業日から数えます。先へ数えるには --add を使ってください。</translation>
    </message>
    <message>
        <source>The date that lies N working days after each DATE, one a line.  A DATE on a weekend day or a holiday counts from the first working day after it; a count of 0 or less answers with that working day.  N is read as the window&apos;s count box reads it (the number at its start, a fraction cut off) and must lie from -32768 to 32767.</source>
        <translation>各 DATE の N 営業日後の日付を 1 行に 1 つずつ。週末や休日にあたる DATE は、その後の最初の営業日から数えます。日数が 0 以下なら、その営業日が答えです。N はウィンドウの日数欄と同じように読み取られ（先頭の数、小数部は切り捨て）、-32768～32767 でなければなりません。</translation>
    </message>
    <message>
        <source>The date that lies N working days before each DATE, the mirror of --add: a DATE on a weekend day or a holiday counts from the last working day before it.</source>
        <translation>各 DATE の N 営業日前の日付で、--add の逆です。週末や休日の DATE は、その前の最後の営業日から数えます。</translation>
    </message>
    <message>
        <source>Writes the holidays as an iCalendar file, one whole-day event each.</source>
        <translation>休日を iCalendar ファイルにエクスポートします。1 つの休日につき終日の予定 1 件です。</translation>
    </message>
    <message>
        <source>The number of working days after FROM up to and including TO; FROM itself is never counted.  Spreadsheet NETWORKDAYS counts FROM as well, and numpy&apos;s busday_count counts FROM but not TO, so their numbers can differ from this one by one.</source>
        <translation>FROM の翌日から TO まで（TO を含む）の営業日数。FROM 自体は数えません。表計算ソフトの NETWORKDAYS は FROM も数え、numpy の busday_count は FROM を数えて TO を数えないため、この数と 1 つずれることがあります。</translation>
    </message>
    <message>
        <source>Answers the working-day calculator in the terminal, with the weekend days and holidays of the settings file.</source>
        <translation>設定ファイルの週末と休日を使い、営業日計算の問いにターミナルで答えます。</translation>
    </message>
    <message>
        <source>Dates are read as YYYY-MM-DD or in any form the window&apos;s start box reads in your locale.</source>
        <translation>日付は YYYY-MM-DD か、ウィンドウの開始日欄がお使いのロケールで読み取れる形式で指定します。</translation>
    </message>
    <message>
        <source>A date that starts with &quot;-&quot; goes after &quot;--&quot;.</source>
        <translation>「-」で始まる日付は「--」の後に置きます。</translation>
    </message>
    <message>
        <source>Without DATE, --add and --subtract read the dates from standard input and write one line for each line read: the answer, or an empty line when there is none, with the reason and the line&apos;s number on standard error.</source>
        <translation>DATE がなければ、--add と --subtract は標準入力から日付を読み、読んだ 1 行ごとに 1 行を書きます。答え、または答えがなければ空行で、その理由と行番号は標準エラー出力に出ます。</translation>
    </message>
    <message>
        <source>Without --settings the program reads the file the window&apos;s Read reads; when there is none it counts with Saturday and Sunday off and no holidays, and says so on standard error.</source>
        <translation>--settings がなければ、ウィンドウの「読み込み」が読むファイルを読みます。そのファイルがなければ、土曜と日曜を休み、休日なしとして数え、そのことを標準エラー出力に表示します。</translation>
    </message>
    <message>
        <source>Without options the program opens its window; given only the name of an .ics file, it opens the window and imports the file&apos;s holidays there.</source>
        <translation>オプションがなければウィンドウを開きます。.ics ファイルの名前だけを指定すると、ウィンドウを開いてそのファイルの休日を取り込みます。</translation>
    </message>
    <message>
        <source>Exit status: 0 when every question was answered, 1 when the settings file cannot be read or a line of standard input got no answer, 2 for a wrong use of the options.</source>
        <translation>終了ステータス：すべての問いに答えたら 0、設定ファイルを読めないか標準入力の行に答えられなかったら 1、オプションの使い方が誤っていたら 2。</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie before %2.</source>
        <translation>%1には答えがありません。%2より前になります。</translation>
    </message>
    <message>
        <source>Adds the holidays of an iCalendar file to the settings file, all of them or none, and says how many were added, already listed or skipped.  Only the days in the years A to B count, or in this year and the next, of single events and repeating ones alike; the days outside are counted apart.  --years all takes every year the file&apos;s dates reach, a repeating event without an end up to 2050.  Properties that carry no dates and cannot be read (such as an empty DESCRIPTION) are left out and counted; a damaged date refuses the file and names its line.</source>
        <translation>iCalendar ファイルの休日を設定ファイルに追加します（すべてか、まったく追加しないかのどちらか）。追加した数、登録済みだった数、飛ばした数を表示します。単発の予定でも繰り返しの予定でも、A 年から B 年（または今年と来年）の日だけを数え、範囲外の日は別に数えます。--years all はファイルの日付が及ぶすべての年を取り込み、終わりのない繰り返しは 2050 年までとします。日付を含まない読めないプロパティ（空の DESCRIPTION など）は除いて数え、壊れた日付があればファイルを取り込まずにその行を示します。</translation>
    </message>
    <message>
        <source>The years %1 are in the wrong order: give the first year first, as in %2-%3.</source>
        <translation>年 %1 の順序が逆です：最初の年を先に、%2-%3 のように指定してください。</translation>
    </message>
    <message>
        <source>It has no entry %1: it is not this program&apos;s window library.</source>
        <translation>エントリー %1 がありません：このプログラムのウィンドウライブラリではありません。</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 could not be loaded.
%2</source>
        <translation>ウィンドウを開けません：ライブラリ%1を読み込めませんでした。
%2</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 is missing. It was looked for as %2. Install the program again, or copy the library beside the program.</source>
        <translation>ウィンドウを開けません：ライブラリ %1 がありません。%2として探しました。プログラムを再インストールするか、ライブラリをプログラムと同じ場所にコピーしてください。</translation>
    </message>
    <message>
        <source>%1 lies outside the calendar, which runs from %2 to %3.</source>
        <translation>%1はカレンダーの範囲（%2～%3）外です。</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie after %2.</source>
        <translation>%1には答えがありません。%2より後になります。</translation>
    </message>
    <message>
        <source>Count the public holidays of the region CODE (such as DE-BY) instead of the settings file&apos;s region; none counts none.</source>
        <translation>設定ファイルの地域の代わりに、地域 CODE（DE-BY など）の祝日を数えます。none を指定すると祝日を数えません。</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Write the region CODE into the settings file, as the window&apos;s Save writes it; none removes it.</source>
        <translation>地域 CODE を、ウィンドウの「保存」と同じ形で設定ファイルに書き込みます。none を指定すると削除します。</translation>
    </message>
    <message>
        <source>List the regions whose public holidays are built in: the code, the name and the years with data.</source>
        <translation>祝日が組み込まれている地域を、コード、名前、データのある年とともに一覧表示します。</translation>
    </message>
    <message>
        <source>--region does not go with %1.</source>
        <translation>--region は %1 と一緒に使えません。</translation>
    </message>
    <message>
        <source>There are no public holidays for the region %1; give a code that --regions lists, such as DE-BY, or none.</source>
        <translation>地域%1の祝日はありません。--regions が一覧表示するコード（DE-BY など）か none を指定してください。</translation>
    </message>
    <message>
        <source>%1 is not a date: %2 is a %3, not a %4.</source>
        <translation>%1 は日付ではありません：%2 は%3で、%4ではありません。</translation>
    </message>
    <message>
        <source>Remove the holidays before DATE from the settings file, as the window&apos;s Save writes it, and say how many were removed.</source>
        <translation>DATE より前の休日を設定ファイルから削除し（ウィンドウの「保存」と同じ形式で書き込みます）、削除した数を出力します。</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Removes every holiday before DATE, saves the settings file and says how many were removed.</source>
        <translation>DATE より前の休日をすべて削除し、設定ファイルを保存して、削除した数を表示します。</translation>
    </message>
    <message>
        <source>--import names each date it adds after the SUMMARY of its events (a date already listed keeps its own name) and then lists the dates added as --list does; --export writes each holiday&apos;s name as its event&apos;s SUMMARY.</source>
        <translation>--import は、追加する日付にそのイベントの SUMMARY の名前を付け（すでに一覧にある日付は自分の名前のまま）、追加した日付を --list と同じ形式で表示します。--export は、各休日の名前をそのイベントの SUMMARY として書き出します。</translation>
    </message>
    <message>
        <source>Nothing to do: give --add N or --count FROM TO, --import FILE or --export FILE, --list or --remove-before DATE.</source>
        <translation>何もすることがありません：--add N、--count FROM TO、--import FILE、--export FILE、--list、--remove-before DATE のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>Holidays removed: %1, still listed: %2</source>
        <translation>削除した休日：%1、一覧に残る休日：%2</translation>
    </message>
    <message>
        <source>Print the holidays of the settings file, one a line: the date as YYYY-MM-DD, a tab, the weekday in English, a tab and the name; then the working days, each with a fourth field &quot;working&quot;.</source>
        <translation>設定ファイルの休日を1行に1件ずつ表示します：日付（YYYY-MM-DD）、タブ、英語の曜日、タブ、名前。続いて営業日を、4番目の欄「working」を付けて表示します。</translation>
    </message>
    <message>
        <source>Make DATE a working day in the settings file, as the window&apos;s Working Day does: a weekend date or a public holiday becomes a working date.</source>
        <translation>ウィンドウの「営業日」と同じように、設定ファイルで DATE を営業日にします：週末や祝日が営業日になります。</translation>
    </message>
    <message>
        <source>Make DATE a non-working day in the settings file, as the window&apos;s Non-Working Day does: a working date is taken off its list.</source>
        <translation>ウィンドウの「休業日」と同じように、設定ファイルで DATE を休業日にします：営業日の一覧から外します。</translation>
    </message>
    <message>
        <source>Prints the holidays, one a line: YYYY-MM-DD, a tab, the weekday in English, a tab and the holiday&apos;s name (empty when it has none).  Prints nothing when there are none.  The working days (weekend dates and public holidays that are worked) follow on lines of their own with a fourth field, &quot;working&quot;: 2026-02-14, Saturday, the name (&quot;Make-up day (CN)&quot; for a region&apos;s, empty for your own) and &quot;working&quot;, separated by tabs.</source>
        <translation>休日を1行に1件ずつ表示します：YYYY-MM-DD、タブ、英語の曜日、タブ、休日の名前（ない場合は空）。休日がなければ何も表示しません。営業日（出勤する週末や祝日）は、そのあとに別の行で4番目の欄「working」を付けて表示します：2026-02-14、Saturday、名前（地域のものは「Make-up day (CN)」、ご自分のものは空）、「working」をタブで区切ります。</translation>
    </message>
    <message>
        <source>--work makes DATE a working day, as the window&apos;s Working Day does: a weekend date or a public holiday of the region becomes a working date, which --add, --subtract and --count then count; a holiday on DATE is taken off the list.  --no-work undoes it, as Non-Working Day does: a working date is taken off its list, and any other working day becomes a holiday.  Both save the settings file and say what DATE now is.</source>
        <translation>--work は、ウィンドウの「営業日」と同じように DATE を営業日にします：週末や地域の祝日が営業日になり、--add、--subtract、--count で数えられます。DATE の休日は一覧から外します。--no-work は「休業日」と同じように元に戻します：営業日の一覧から外し、それ以外の営業日は休日になります。どちらも設定ファイルを保存し、DATE が今どうなっているかを表示します。</translation>
    </message>
    <message>
        <source>Cannot add more working days: the list holds %1 already. Remove some with --no-work first.</source>
        <translation>これ以上営業日を追加できません：一覧にはすでに%1件あります。先に --no-work でいくつか外してください。</translation>
    </message>
    <message>
        <source>Cannot add more holidays: the list holds %1 already. Remove some with --remove-before first.</source>
        <translation>これ以上休日を追加できません：一覧にはすでに%1件あります。先に --remove-before でいくつか削除してください。</translation>
    </message>
    <message>
        <source>%1 is a working day.</source>
        <translation>%1 は営業日です。</translation>
    </message>
    <message>
        <source>%1 is a non-working day.</source>
        <translation>%1 は休業日です。</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s bank holidays too.</source>
        <translation>--region または --set-region と共に：その地域の銀行休業日も数えます。</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s optional days off too.</source>
        <translation>--region または --set-region と共に：その地域の任意の休日も数えます。</translation>
    </message>
    <message>
        <source>With a region, --add, --subtract and --count count its public holidays too, and warn when an answer lies outside the years with data or in years whose holidays are only estimated.  --list and --export give its public holidays after the list, in the years A to B or in this year and the next, each name followed by the code in brackets.  --bank-holidays and --optional-days count its bank holidays and optional days off too.</source>
        <translation>地域を指定すると、--add、--subtract、--count はその祝日も数え、答えがデータのある年の外になるとき、または祝日が推定にすぎない年にあるときに警告します。--list と --export は、リストの後に A 年から B 年まで（または今年と来年）のその祝日を、名前の後に括弧付きのコードを添えて出力します。--bank-holidays と --optional-days は、その銀行休業日と任意の休日も数えます。</translation>
    </message>
    <message>
        <source>Lists the regions whose public holidays are built in, from date-holidays and chinese-days: the ISO code, the name and the years with data, one a line, and for a region whose later years are estimated, the last year with official data.</source>
        <translation>date-holidays と chinese-days から組み込まれた祝日のある地域を、ISO コード、名前、データのある年とともに 1 行に 1 つずつ一覧表示します。後の年が推定の地域には、公式データのある最後の年も示します。</translation>
    </message>
    <message>
        <source>Writes the region into the settings file: its public holidays then count as non-working days, as a region chosen in the window does; with --bank-holidays or --optional-days, those days too.  --set-region none removes it.  --region CODE uses a region for one run, in place of the file&apos;s.</source>
        <translation>地域を設定ファイルに書き込みます。以後、その祝日はウィンドウで選んだ地域と同じように休業日として数えられます。--bank-holidays または --optional-days を付けると、それらの日も数えます。--set-region none で削除します。--region CODE は、ファイルの地域の代わりにその回だけ別の地域を使います。</translation>
    </message>
    <message>
        <source>%1 goes with --region or --set-region.</source>
        <translation>%1 は --region または --set-region と共に使います。</translation>
    </message>
    <message>
        <source>%1 needs a region, not none.</source>
        <translation>%1 には none ではなく地域が必要です。</translation>
    </message>
    <message>
        <source>With --import: take the dates of the years A to B instead of this year and the next; a single year A takes that year alone; &quot;all&quot; takes every year the file&apos;s dates reach.</source>
        <translation>--import と共に：今年と来年ではなく A 年から B 年の日付を取り込みます。1 つの年 A だけならその年だけを取り込みます。「all」はファイルの日付が及ぶすべての年を取り込みます。</translation>
    </message>
    <message>
        <source>There is no calendar file &quot;%1&quot;.</source>
        <translation>カレンダーファイル「%1」がありません。</translation>
    </message>
    <message>
        <source>The calendar file &quot;%1&quot; cannot be read.</source>
        <translation>カレンダーファイル「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>The years %1 are neither one year nor two years from 1 to 9999, such as 2027 or 2027-2028.</source>
        <translation>年%1が、2027 や 2027-2028 のような 1～9999 の 1 つの年でも 2 つの年でもありません。</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>設定ファイル%1がありません。土曜と日曜を休みとし、%2 の祝日を数えます。</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off, an empty holiday list and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>設定ファイル%1がありません。土曜と日曜を休み、休日リストを空とし、%2 の祝日から始めます。</translation>
    </message>
    <message>
        <source>Subscribe to the calendar published at URL (https://, http:// or webcal://): fetch it, keep its days in the settings file and count them besides the holiday list.</source>
        <translation>URL で公開されているカレンダー（https://、http://、webcal://）を購読します。取得して、その日付を設定ファイルに保存し、休日リストとは別に数えます。</translation>
    </message>
    <message>
        <source>URL</source>
        <extracomment>The name of an option&apos;s value in --help: a web address.</extracomment>
        <translation>URL</translation>
    </message>
    <message>
        <source>List the subscribed calendars: the address, the name, the days kept, the last good fetch and the next one due.</source>
        <translation>購読カレンダーを一覧表示します：アドレス、名前、保存している日数、最後に成功した取得、次回の予定。</translation>
    </message>
    <message>
        <source>Fetch every subscribed calendar now and keep the new copies.</source>
        <translation>購読しているすべてのカレンダーを今すぐ取得し、新しいコピーを保存します。</translation>
    </message>
    <message>
        <source>End the subscription to the calendar at URL.</source>
        <translation>URL のカレンダーの購読を終了します。</translation>
    </message>
    <message>
        <source>Subscribes to a calendar that is published at an address, as companies, schools and governments publish their closing days: fetches it, says what it gives as --import does, and keeps the last good copy of its days in the settings file, apart from the holiday list.  Its days count as non-working days, in this year and the next at each fetch unless --years fixes the years.  --refresh fetches every subscription again (asking the server only for a changed copy); a fetch that fails or gives a broken calendar keeps the last good copy and says so.  --subscriptions lists them, --unsubscribe URL ends one.  --add, --subtract, --count and --list use the last good copies and never wait for the network.</source>
        <translation>企業、学校、官公庁が休業日を公開するように、アドレスで公開されているカレンダーを購読します。取得して --import と同じように内容を示し、その日付の最後の正常なコピーを休日リストとは別に設定ファイルに保存します。その日付は休業日として数えられます。--years で年を固定しない限り、取得のたびにその年と翌年が対象です。--refresh はすべての購読を取得し直します（変更されたコピーだけをサーバーに求めます）。取得に失敗したり壊れたカレンダーだったりした場合は、最後の正常なコピーを残し、その旨を表示します。--subscriptions は一覧を表示し、--unsubscribe URL は購読を終了します。--add、--subtract、--count、--list は最後の正常なコピーを使い、ネットワークを待つことはありません。</translation>
    </message>
    <message>
        <source>--years goes with --import, --export, --list and --subscribe only.</source>
        <translation>--years は --import、--export、--list、--subscribe とだけ一緒に使えます。</translation>
    </message>
    <message>
        <source>Subscribed to the calendar at %1.</source>
        <translation>%1 のカレンダーを購読しました。</translation>
    </message>
    <message>
        <source>Subscribed to the calendar %1 at %2.</source>
        <translation>%2 のカレンダー %1 を購読しました。</translation>
    </message>
    <message>
        <source>Days: %1 (%2)</source>
        <translation>日数：%1（%2）</translation>
    </message>
    <message>
        <source>On your holiday list already: %1, on weekend days: %2</source>
        <translation>休日リストにすでにあるもの：%1、週末に当たるもの：%2</translation>
    </message>
    <message>
        <source>They count besides your holiday list and take none of its room.</source>
        <translation>これらは休日リストとは別に数えられ、リストの枠を使いません。</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 はカレンダーのアドレスではありません。https://、http://、webcal:// で始まるアドレスを指定してください。</translation>
    </message>
    <message>
        <source>There are %1 subscriptions already, as many as the settings file keeps. Remove one with --unsubscribe first.</source>
        <translation>購読はすでに %1 件あり、設定ファイルに保存できる上限です。先に --unsubscribe で 1 件削除してください。</translation>
    </message>
    <message>
        <source>There are no subscriptions to refresh.</source>
        <translation>更新する購読はありません。</translation>
    </message>
    <message>
        <source>There is no subscription to %1.</source>
        <translation>%1 の購読はありません。</translation>
    </message>
    <message>
        <source>The subscription to %1 was removed.</source>
        <translation>%1 の購読を削除しました。</translation>
    </message>
    <message>
        <source>warning: there is no keyring to keep the password in: it is asked for again at each fetch.</source>
        <translation>警告：パスワードを保管するキーリングがありません。取得のたびに入力を求めます。</translation>
    </message>
    <message>
        <source>Give the command on a terminal to type them; the password is then kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>入力するには端末でコマンドを実行してください。パスワードはデスクトップのキーリングに保管され、設定ファイルには書かれません。</translation>
    </message>
    <message>
        <source>The calendar at %1 asks for a user name and password.</source>
        <translation>%1 のカレンダーはユーザー名とパスワードを求めています。</translation>
    </message>
    <message>
        <source>User name: </source>
        <extracomment>Asked on the terminal; the user name offered is in brackets, taken by pressing Enter.</extracomment>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>User name [%1]: </source>
        <translation>ユーザー名［%1］：</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>warning: public holidays of %1 are known for %2–%3 only; days outside those years are counted without them.</source>
        <extracomment>%1 a region&apos;s code, %2–%3 the years of its data.</extracomment>
        <translation>警告：%1の祝日は%2～%3年の分しかわかりません。その範囲外の年の日は祝日なしで数えます。</translation>
    </message>
    <message>
        <source>warning: the public holidays of %1 after %2 are estimated, as the official list for those years is not published yet; they are counted as the rules give them.</source>
        <extracomment>%1 a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>警告：%1 の %2 年より後の祝日は推定です（その年の公式の一覧はまだ公表されていません）。規則から求めた日で数えます。</translation>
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
        <translation>終了</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: writes the weekend days and holidays to the settings file. Short: the button is about 57 pixels wide.</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: loads the weekend days and holidays from the settings file, in place of those the window shows. Short: the button is about 57 pixels wide.</extracomment>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Previous year</source>
        <extracomment>What a screen reader says for the buttons &quot;&lt;&lt;&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; and &quot;&gt;&gt;&quot;.</extracomment>
        <translation>前の年</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>次の年</translation>
    </message>
    <message>
        <source>Month/Year</source>
        <extracomment>Stands in the month title only until the first month is shown.</extracomment>
        <translation>年/月</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>月表示</translation>
    </message>
    <message>
        <source>Make</source>
        <extracomment>Caption of the frame that holds the two choices &quot;Working Day&quot; and &quot;Non-Working Day&quot;: a click on one makes the selected day or weekday that (as in &quot;Make it a working day&quot;). One short word or two.</extracomment>
        <translation>指定</translation>
    </message>
    <message>
        <source>Working Day</source>
        <extracomment>A choice that makes the selected date, or every such weekday, a working day. At most about 89 pixels wide.</extracomment>
        <translation>営業日(W)</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <extracomment>A choice that makes the selected date a holiday, or every such weekday a weekend day. At most about 89 pixels wide.</extracomment>
        <translation>休業日(N)</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <extracomment>What a screen reader says for the arrow that marks the status of the selection.</extracomment>
        <translation>営業日として表示</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>休業日として表示</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <extracomment>Caption of the frame of the calculator: a start date plus a number of working days gives the resulting date. At most about 110 pixels.</extracomment>
        <translation>営業日計算</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>Between the start date above it and the number of working days below it: the start date plus that many working days. About 41 pixels.</extracomment>
        <translation>プラス</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>営業日数</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <extracomment>Stands after the box with the number of working days, as the unit of that number (&quot;5 working days&quot;). About 57 pixels.</extracomment>
        <translation>営業日</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>結果の日付</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <extracomment>The holiday list is full (it holds at most 100 dates).</extracomment>
        <translation>これ以上休日を追加できません。</translation>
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
        <translation>選択範囲の現在の状態</translation>
    </message>
    <message>
        <source>Cannot Add More Working Days</source>
        <extracomment>The list of working dates is full (it holds at most 100 dates).</extracomment>
        <translation>これ以上営業日を追加できません。</translation>
    </message>
    <message>
        <source>Mark Every %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a working day: &quot;Mark Every Saturday Working&quot;.</extracomment>
        <translation>毎週%1を営業日にする</translation>
    </message>
    <message>
        <source>Mark Every %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a weekend day: &quot;Mark Every Saturday Non-Working&quot;.</extracomment>
        <translation>毎週%1を休業日にする</translation>
    </message>
    <message>
        <source>Mark %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a working day: &quot;Mark 14/02/2026 Working&quot;.</extracomment>
        <translation>%1を営業日にする</translation>
    </message>
    <message>
        <source>Mark %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a non-working day: &quot;Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>%1を休業日にする</translation>
    </message>
    <message>
        <source>Holiday List…</source>
        <translation>休日の一覧…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::FileQuestions</name>
    <message>
        <source>%1 holds 1 holiday and a weekend that this window has not read.</source>
        <translation>「%1」には、このウィンドウが読み込んでいない休日1件と週末の設定があります。</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays and a weekend that this window has not read.</source>
        <translation>
            <numerusform>「%1」には、このウィンドウが読み込んでいない休日%Ln件と週末の設定があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds 1 holiday that this window has not read.</source>
        <translation>「%1」には、このウィンドウが読み込んでいない休日が1件あります。</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays that this window has not read.</source>
        <translation>
            <numerusform>「%1」には、このウィンドウが読み込んでいない休日が%Ln件あります。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds a weekend that this window has not read.</source>
        <translation>「%1」には、このウィンドウが読み込んでいない週末の設定があります。</translation>
    </message>
    <message>
        <source>%1 gives 1 holiday another name than this window does.</source>
        <translation>「%1」では、休日1件にこのウィンドウとは別の名前が付いています。</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %Ln holidays other names than this window does.</source>
        <translation>
            <numerusform>「%1」では、休日%Ln件にこのウィンドウとは別の名前が付いています。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no region, unlike this window.</source>
        <translation>「%1」には、このウィンドウと違って地域の設定がありません。</translation>
    </message>
    <message>
        <source>%1 holds the region %2, which this window has not read.</source>
        <translation>「%1」には、このウィンドウが読み込んでいない地域「%2」が設定されています。</translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the holidays that this window shows.</source>
        <translation>
            <numerusform>「%1」には、このウィンドウに表示されている休日のうち%Ln件がもうありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed since this window last read or saved it.</source>
        <translation>「%1」は、このウィンドウが最後に読み込みまたは保存をした後に変更されています。</translation>
    </message>
    <message>
        <source>Merge and Save keeps the changes of both. Replace writes only what this window shows.</source>
        <translation>「結合して保存」は両方の変更を残します。「置き換え」はこのウィンドウの表示内容だけを書き込みます。</translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln holidays, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>結合できません。合わせると休日が%Ln件になり、一覧に入る%1件を超えます。「置き換え」はこのウィンドウの表示内容だけを書き込みます。</numerusform>
        </translation>
    </message>
    <message>
        <source>The two cannot be merged: together they would make all seven days of the week weekend days. Replace writes only what this window shows.</source>
        <translation>結合できません。合わせると 7 つの曜日すべてが週末になります。「置き換え」はこのウィンドウの表示内容だけを書き込みます。</translation>
    </message>
    <message>
        <source>Replace writes the settings this window shows in its place. Cancel leaves the file as it is.</source>
        <translation>「置き換え」はこのウィンドウの設定でファイルを置き換えます。「キャンセル」はファイルをそのままにします。</translation>
    </message>
    <message>
        <source>Merge and Save</source>
        <extracomment>Button: writes the window&apos;s changes and the file&apos;s together into the file.</extracomment>
        <translation>結合して保存</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button: writes what the window shows over the file, dropping the file&apos;s changes.</extracomment>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and read the file?</source>
        <translation>保存していない変更を破棄して、ファイルを読み込みますか？</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and loads the settings file, as the window&apos;s &quot;Read&quot; button does; use the same word as that button.</extracomment>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>The weekend days or holidays have changed since they were last saved or read. Save them before the program ends?</source>
        <translation>週末や休日が、前回の保存または読み込みの後に変更されています。終了する前に保存しますか？</translation>
    </message>
    <message>
        <source>%1 holds 1 working day that this window has not read.</source>
        <translation>「%1」には、このウィンドウが読み込んでいない営業日が1件あります。</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln working days that this window has not read.</source>
        <translation>
            <numerusform>「%1」には、このウィンドウが読み込んでいない営業日が%Ln件あります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the working days that this window shows.</source>
        <translation>
            <numerusform>「%1」には、このウィンドウに表示されている営業日のうち%Ln件がもうありません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln working days, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>結合できません：合わせると営業日が%Ln件になり、一覧に入る%1件を超えます。「置き換え」はこのウィンドウの内容だけを書き込みます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was saved. Create that file again, or remove the link so that Save writes a file of its own in its place, then save again.</source>
        <translation>何も保存されていません。そのファイルを作り直すか、リンクを削除して「保存」がその場所に独自のファイルを書けるようにしてから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>%1 holds subscribed calendars, or copies of them, that this window has not read.</source>
        <translation>%1 には、このウィンドウが読み込んでいない購読カレンダーまたはそのコピーがあります。</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and open %1?</source>
        <extracomment>%1 the settings file to open.</extracomment>
        <translation>保存していない変更を破棄して、%1 を開きますか？</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and opens another settings file, as &quot;Open Settings File…&quot; in the month view&apos;s menu does.</extracomment>
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendar</name>
    <message>
        <source>(without a name)</source>
        <translation>（名前なし）</translation>
    </message>
    <message>
        <source>Skipped, events with times of day (meetings): %1</source>
        <translation>飛ばした時刻付きの予定（会議）：%1</translation>
    </message>
    <message>
        <source>Skipped, cancelled events: %1</source>
        <translation>飛ばした取り消し済みの予定：%1</translation>
    </message>
    <message>
        <source>Skipped, events without a date: %1</source>
        <translation>飛ばした日付のない予定：%1</translation>
    </message>
    <message>
        <source>Skipped, dates before the year 1 or after the year 9999: %1</source>
        <translation>飛ばした 1 年より前または 9999 年より後の日付：%1</translation>
    </message>
    <message>
        <source>Cannot import holidays from the calendar file &quot;%1&quot;.
%2</source>
        <translation>カレンダーファイル「%1」から休日をインポートできません。
%2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, too large for a calendar of holidays. Export fewer years from the calendar program, then import that file.</source>
        <translation>ファイルが%1 MB を超えており、休日のカレンダーとしては大きすぎます。カレンダーソフトからエクスポートする年数を減らし、そのファイルをインポートしてください。</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it holds no calendar that can be read. Choose an .ics file exported by a calendar program.</source>
        <translation>このファイルは iCalendar ファイルではありません。読み取れるカレンダーが含まれていません。カレンダーソフトがエクスポートした .ics ファイルを選んでください。</translation>
    </message>
    <message>
        <source>The file&apos;s parts lie inside one another more deeply than in any calendar, so it is not read. Choose an .ics file exported by a calendar program.</source>
        <translation>ファイルの各部分の入れ子がどのカレンダーよりも深いため、読み込みません。カレンダーソフトがエクスポートした .ics ファイルを選んでください。</translation>
    </message>
    <message>
        <source>The calendar in the file holds no events, so there are no dates to import.</source>
        <translation>ファイルのカレンダーに予定がないため、インポートする日付がありません。</translation>
    </message>
    <message>
        <source>Holidays added: %1</source>
        <translation>追加した休日：%1</translation>
    </message>
    <message>
        <source>Already listed: %1</source>
        <translation>登録済み：%1</translation>
    </message>
    <message>
        <source>Holidays imported from the calendar file &quot;%1&quot;.
%2</source>
        <translation>カレンダーファイル「%1」から休日をインポートしました。
%2</translation>
    </message>
    <message>
        <source>Non-working day</source>
        <translation>休業日</translation>
    </message>
    <message>
        <source>Cannot export the holidays to the calendar file &quot;%1&quot;.
%2</source>
        <translation>カレンダーファイル「%1」に休日をエクスポートできません。
%2</translation>
    </message>
    <message>
        <source>Skipped, events that end before they start: %1</source>
        <translation>飛ばした数（開始より前に終わる予定）：%1</translation>
    </message>
    <message>
        <source>Skipped, events with a negative length (DURATION): %1</source>
        <translation>飛ばした数（長さが負の予定、DURATION）：%1</translation>
    </message>
    <message>
        <source>Skipped, events and other parts after the end of the calendar (END:VCALENDAR): %1</source>
        <translation>飛ばした数（カレンダーの終わり END:VCALENDAR より後の予定などの部分）：%1</translation>
    </message>
    <message>
        <source>Skipped, dates outside %1: %2</source>
        <translation>飛ばした数（%1以外の日付）：%2</translation>
    </message>
    <message>
        <source>Properties that could not be read, ignored: %1</source>
        <translation>読めなかったプロパティ（無視）：%1</translation>
    </message>
    <message>
        <source>Events that repeat without an end were counted up to %1.</source>
        <translation>終わりのない繰り返しの予定は%1年まで数えました。</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%2行目の%1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>The reading of the file was stopped.</source>
        <translation>ファイルの読み込みを中止しました。</translation>
    </message>
    <message>
        <source>Part of the event &quot;%1&quot; cannot be read%2, so its dates are not certain. Correct the file or export it again.</source>
        <translation>予定「%1」の一部が読めない%2ため、日付が確かではありません。ファイルを直すか、もう一度エクスポートしてください。</translation>
    </message>
    <message>
        <source>Part of the time zone &quot;%1&quot; cannot be read%2, so the dates of its events are not certain. Correct the file or export it again.</source>
        <translation>タイムゾーン「%1」の一部が読めない%2ため、その予定の日付が確かではありません。ファイルを直すか、もう一度エクスポートしてください。</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; names a day or time that does not exist%2, such as a 13th month or 30 February. Correct the file or export it again.</source>
        <translation>予定「%1」は、13 月や 2 月 30 日のような存在しない日または時刻を示しています%2。ファイルを直すか、もう一度エクスポートしてください。</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; repeats in a way that cannot be imported%2: more than one rule, an exception rule (EXRULE), repeats within a day, or extra periods. Export the calendar with single dates, or remove that event.</source>
        <translation>予定「%1」は取り込めない方法で繰り返しています%2（複数の規則、例外規則 EXRULE、1 日の中での繰り返し、追加の期間のいずれか）。カレンダーを個別の日付でエクスポートするか、その予定を削除してください。</translation>
    </message>
    <message>
        <source>The file holds repeating events (&quot;%1&quot;%2), and their dates can only be worked out within the years %3 to %4. Choose years within them.</source>
        <translation>このファイルには繰り返しの予定（「%1」%2）があり、その日付は%3年から%4年の範囲でしか計算できません。その範囲内の年を選んでください。</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the event &quot;%1&quot;%2 repeats too often to be worked out for so many years. Choose fewer years, or export fewer events.</source>
        <translation>このカレンダーは展開に時間がかかりすぎます。予定「%1」%2の繰り返しが多すぎて、これほど多くの年について計算できません。年を減らすか、エクスポートする予定を減らしてください。</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the time zone &quot;%1&quot;%2 changes its clocks far more often than any real time zone. Correct the file or export it again.</source>
        <translation>このカレンダーは展開に時間がかかりすぎます。タイムゾーン「%1」%2は実在のどのタイムゾーンよりもはるかに頻繁に時刻を切り替えます。ファイルを直すか、もう一度エクスポートしてください。</translation>
    </message>
    <message>
        <source>Dates in the file: %1, not listed yet: %2.</source>
        <translation>ファイル内の日付：%1、未登録：%2。</translation>
    </message>
    <message>
        <source>By year: %1.</source>
        <translation>年ごと：%1。</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2. Nothing was added.</source>
        <translation>休日リストの空き：%2件中%1件。何も追加していません。</translation>
    </message>
    <message>
        <source>Fewer years will fit: choose fewer years.</source>
        <translation>年を減らせば収まります。年を減らしてください。</translation>
    </message>
    <message>
        <source>Not even one year&apos;s dates fit: remove holidays from the list first.</source>
        <translation>1 年分の日付さえ収まりません。先にリストから休日を削除してください。</translation>
    </message>
    <message>
        <source>This is a folder, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>これはフォルダーで、カレンダーファイルではありません。代わりに .ics ファイルの名前を指定してください。</translation>
    </message>
    <message>
        <source>This is a named pipe, a device or a socket, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>これは名前付きパイプ、デバイス、またはソケットで、カレンダーファイルではありません。代わりに .ics ファイルの名前を指定してください。</translation>
    </message>
    <message>
        <source>Working days in the file: %1, not listed yet: %2.</source>
        <translation>ファイル内の営業日：%1件、一覧にないもの：%2件。</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2. Nothing was added.</source>
        <translation>営業日の一覧の空き：%1／%2件。何も追加していません。</translation>
    </message>
    <message>
        <source>Choose fewer years, or remove working days from the list first.</source>
        <translation>年数を減らすか、先に営業日の一覧からいくつか削除してください。</translation>
    </message>
    <message>
        <source>Working days added: %1</source>
        <translation>追加した営業日：%1件</translation>
    </message>
    <message>
        <source>Working days already listed: %1</source>
        <translation>一覧にある営業日：%1件</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>営業日</translation>
    </message>
    <message>
        <source>a yearly rule with BYMONTHDAY but without BYMONTH cannot be expanded correctly here</source>
        <translation>BYMONTH のない年単位の規則の BYMONTHDAY は、ここでは正しく展開できません</translation>
    </message>
    <message>
        <source>a negative BYMONTHDAY in a daily rule cannot be expanded correctly here</source>
        <translation>日単位の規則の負の BYMONTHDAY は、ここでは正しく展開できません</translation>
    </message>
    <message>
        <source>BYSETPOS in a weekly rule cannot be expanded correctly here</source>
        <translation>週単位の規則の BYSETPOS は、ここでは正しく展開できません</translation>
    </message>
    <message>
        <source>BYYEARDAY together with BYMONTH cannot be expanded correctly here</source>
        <translation>BYYEARDAY と BYMONTH の組み合わせは、ここでは正しく展開できません</translation>
    </message>
    <message>
        <source>BYWEEKNO with a week at the turn of the year, a week counted from the end of the year, or without BYDAY cannot be expanded correctly here</source>
        <translation>年の変わり目にまたがる週、年末から数えた週、または BYDAY のない BYWEEKNO は、ここでは正しく展開できません</translation>
    </message>
    <message>
        <source>the rule does not give the event&apos;s own start (DTSTART), which is always its first date</source>
        <translation>規則が予定自身の開始日（DTSTART）を含みません。開始日は常に最初の日付です</translation>
    </message>
    <message>
        <source>The calendar library crashed.</source>
        <translation>カレンダーライブラリが異常終了しました。</translation>
    </message>
    <message>
        <source>It took too long.</source>
        <translation>時間がかかりすぎました。</translation>
    </message>
    <message>
        <source>It needed too much memory.</source>
        <translation>メモリーを使いすぎました。</translation>
    </message>
    <message>
        <source>Its answer was too long.</source>
        <translation>応答が長すぎました。</translation>
    </message>
    <message>
        <source>Its answer could not be understood.</source>
        <translation>応答を解釈できませんでした。</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>読み込み処理を開始できませんでした。</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; cannot be imported%2: %3. Export the calendar with single dates, or remove that event.</source>
        <translation>予定「%1」は取り込めません%2。%3。カレンダーを個別の日付でエクスポートするか、その予定を削除してください。</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped on the rule on line %1 (%2). %3 Nothing was changed. Remove that event, or export the calendar again.</source>
        <translation>このカレンダーを読み込めませんでした。読み込み処理が %1 行目の規則（%2）で停止しました。%3何も変更していません。その予定を削除するか、カレンダーをもう一度エクスポートしてください。</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped. %1 Nothing was changed. Export the calendar again, or choose another file.</source>
        <translation>このカレンダーを読み込めませんでした。読み込み処理が停止しました。%1何も変更していません。カレンダーをもう一度エクスポートするか、別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates.</source>
        <translation>取り込むものがありません。ファイルには終日の日付がありません。</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates in %1.</source>
        <translation>取り込むものがありません。ファイルには %1 の終日の日付がありません。</translation>
    </message>
    <message>
        <source>The file&apos;s dates do not fit even for one year: each year gives more than the %1 dates the list can hold.</source>
        <translation>ファイルの日付は 1 年分でさえ収まりません。どの年もリストに入る %1 件より多くの日付があります。</translation>
    </message>
    <message>
        <source>The calendar ends before its END:VCALENDAR line: it came cut off.</source>
        <translation>カレンダーが END:VCALENDAR 行の前で終わっています。途中で切れて届きました。</translation>
    </message>
    <message>
        <source>The calendar gives %1 days for %2, more than the %3 a subscription can keep. Subscribe for fewer years.</source>
        <translation>カレンダーは %2 について %1 日を示していますが、購読で保存できる %3 日を超えています。年数を減らして購読してください。</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendarActions</name>
    <message>
        <source>Import holidays from calendar file…</source>
        <translation>カレンダーファイルから休日をインポート…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Export holidays to calendar file…</source>
        <translation>休日をカレンダーファイルにエクスポート…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.ics)&quot; as it is.</extracomment>
        <translation>iCalendar ファイル (*.ics)</translation>
    </message>
    <message>
        <source>holidays.ics</source>
        <extracomment>The name the export dialog offers for the new file; keep &quot;.ics&quot;.</extracomment>
        <translation>holidays.ics</translation>
    </message>
    <message>
        <source>Import holidays from calendar file</source>
        <translation>カレンダーファイルから休日をインポート</translation>
    </message>
    <message>
        <source>Export holidays to calendar file</source>
        <translation>休日をカレンダーファイルにエクスポート</translation>
    </message>
    <message>
        <source>1 holiday added.</source>
        <extracomment>Told to a screen reader once an import has added its dates.</extracomment>
        <translation>休日を1件追加しました。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays added.</source>
        <translation>
            <numerusform>休日を%Ln件追加しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscribe to Calendar…</source>
        <translation>カレンダーを購読…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>Fetches the subscribed calendars again.</extracomment>
        <translation>更新</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Import Holidays from %1</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for an import: &quot;Import Holidays from holidays.ics&quot; (the file&apos;s name).</extracomment>
        <translation>%1から休日をインポート</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListDialog</name>
    <message>
        <source>Remove Before</source>
        <translation>指定日より前を削除</translation>
    </message>
    <message>
        <source>Remove every holiday &amp;before:</source>
        <translation>次の日付より前の休日をすべて削除(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Buttons of the holiday list. &quot;&amp;&quot; goes before the letter that Alt presses the button with: a letter of the translated caption that the other buttons do not use. Remove: removes the selected holidays.</extracomment>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove &amp;Before…</source>
        <extracomment>Opens a question for a date and removes every holiday before it.</extracomment>
        <translation>指定日より前を削除(&amp;B)…</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <extracomment>Shows the selected holiday&apos;s month in the window.</extracomment>
        <translation>表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>休日</translation>
    </message>
    <message>
        <source>No holiday lies before %1.</source>
        <translation>%1より前の休日はありません。</translation>
    </message>
    <message>
        <source>Remove the holiday before %1?</source>
        <extracomment>The one holiday that lies before the date %1: the question whether to remove it.</extracomment>
        <translation>%1より前の休日1件を削除しますか？</translation>
    </message>
    <message numerus="yes">
        <source>Remove the %Ln holidays before %1?</source>
        <extracomment>%Ln holidays lie before the date %1: the question whether to remove them.</extracomment>
        <translation>
            <numerusform>%1より前の休日%Ln件を削除しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>1 stays listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: one holiday would be left.</extracomment>
        <translation>一覧には1件が残ります。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: how many would be left.</extracomment>
        <translation>
            <numerusform>一覧には%Ln件が残ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 holiday removed. %1</source>
        <extracomment>Told to a screen reader after one holiday was removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>休日を1件削除しました。%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays removed. %1</source>
        <extracomment>Told to a screen reader after holidays were removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>
            <numerusform>休日を%Ln件削除しました。%1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Holidays</source>
        <extracomment>The holiday list dialog&apos;s pages: the holidays, and the dates that are worked although they are weekend days or public holidays.</extracomment>
        <translation>休日(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Working Days</source>
        <translation>営業日(&amp;W)</translation>
    </message>
    <message>
        <source>Edit Holiday List</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for what was done in the dialog Holidays: names changed, holidays removed.</extracomment>
        <translation>休日の一覧を編集</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListModel</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>%1 of %2 holidays listed</source>
        <extracomment>Above the table of holidays: how many are listed of the most the list takes, e.g. &quot;23 of 100 holidays listed&quot;.</extracomment>
        <translation>登録済みの休日：%1件（上限%2件）</translation>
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
        <translation>休日のインポート</translation>
    </message>
    <message>
        <source>Calendar file: %1</source>
        <translation>カレンダーファイル：%1</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Stands before the first year whose dates are imported (a number box).</extracomment>
        <translation>開始年</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Stands before the last year whose dates are imported (a number box).</extracomment>
        <translation>終了年</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Button: adds the dates shown to the holiday list.</extracomment>
        <translation>インポート</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>…ほか%1件</translation>
    </message>
    <message>
        <source>New: %1, already listed: %2, on weekend days: %3, outside %4: %5</source>
        <translation>新規：%1、登録済み：%2、週末：%3、%4以外：%5</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2.</source>
        <translation>休日リストの空き：%2件中%1件。</translation>
    </message>
    <message>
        <source>Every one of these dates is listed already.</source>
        <translation>これらの日付はすべて登録済みです。</translation>
    </message>
    <message>
        <source>Reading the calendar file</source>
        <extracomment>What a screen reader says for the progress bar of the import&apos;s preview.</extracomment>
        <translation>カレンダーファイルを読み込み中</translation>
    </message>
    <message>
        <source>Dates in the file</source>
        <extracomment>What a screen reader says for the list of the dates the file gives.</extracomment>
        <translation>ファイル内の日付</translation>
    </message>
    <message>
        <source>(working day)</source>
        <extracomment>In the import&apos;s list of dates, after a date that the file gives as a working day (a make-up working day), not a holiday.</extracomment>
        <translation>（営業日）</translation>
    </message>
    <message>
        <source>Working days: %1, new: %2</source>
        <extracomment>In the import&apos;s preview: the dates the file gives as working days (make-up working days), which go into the list of working days.</extracomment>
        <translation>営業日：%1件、新規：%2件</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2.</source>
        <translation>営業日の一覧の空き：%1／%2件。</translation>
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
        <translation>キーボードショートカット</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The columns of the list of keyboard shortcuts.</extracomment>
        <translation>キー</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Anywhere in the window</source>
        <translation>ウィンドウ内のどこでも</translation>
    </message>
    <message>
        <source>In the month view, while it has the focus</source>
        <translation>月表示にフォーカスがあるとき</translation>
    </message>
</context>
<context>
    <name>daytab::LockWait</name>
    <message>
        <source>Save goes on as soon as it has finished.</source>
        <translation>もう一方のプログラムが終わりしだい、保存を続けます。</translation>
    </message>
    <message>
        <source>DAYTAB</source>
        <translation>DAYTAB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>今日(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Week Numbers</source>
        <translation>週番号(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Count Working Days…</source>
        <translation>営業日を数える(&amp;C)…</translation>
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
        <translation>前日または翌日。曜日の行では隣の曜日</translation>
    </message>
    <message>
        <source>The same weekday a week before or after; up from the first week, the weekday row</source>
        <translation>前週または翌週の同じ曜日。最初の週から上へは曜日の行</translation>
    </message>
    <message>
        <source>The month before or after</source>
        <translation>前月または翌月</translation>
    </message>
    <message>
        <source>The year before or after</source>
        <translation>前年または翌年</translation>
    </message>
    <message>
        <source>The first or last day of the month</source>
        <translation>月の最初または最後の日</translation>
    </message>
    <message>
        <source>Selects the day or the weekday, as a click does</source>
        <translation>クリックと同じく、日または曜日を選択します</translation>
    </message>
    <message>
        <source>Opens the month view&apos;s menu</source>
        <extracomment>In the list of keyboard shortcuts: what the Menu key and Shift+F10 do.</extracomment>
        <translation>月表示のメニューを開きます</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a day</source>
        <translation>選択した日から数える日を1日ずつ広げます</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a week</source>
        <translation>選択した日から数える日を1週間ずつ広げます</translation>
    </message>
</context>
<context>
    <name>daytab::PrintActions</name>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>E&amp;xport PDF…</source>
        <translation>PDF にエクスポート(&amp;X)…</translation>
    </message>
    <message>
        <source>What do you want to print?</source>
        <translation>何を印刷しますか？</translation>
    </message>
    <message>
        <source>&amp;Year Planner %1</source>
        <extracomment>A button: the whole year of the month shown, on one page. %1 is the year.</extracomment>
        <translation>%1 年の年間カレンダー(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Month: %1</source>
        <extracomment>A button: only the month shown. %1 is the month and its year, &quot;March 2027&quot;.</extracomment>
        <translation>%1 のみ(&amp;M)</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.
%2</source>
        <translation>PDF ファイル「%1」を書き込めません。
%2</translation>
    </message>
    <message>
        <source>PDF file written: %1</source>
        <extracomment>Told to a screen reader once the PDF file is written; %1 is its name.</extracomment>
        <translation>PDF ファイルを書き込みました：%1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>PDF にエクスポート</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>印刷プレビュー</translation>
    </message>
</context>
<context>
    <name>daytab::Printout</name>
    <message>
        <source>Holidays and working days</source>
        <extracomment>The heading of the list of named days beside a printed month or year: the holidays with a name, the region&apos;s public holidays and the working days by exception.</extracomment>
        <translation>休日と営業日</translation>
    </message>
</context>
<context>
    <name>daytab::RangeCount</name>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days between two dates selected in the month view.</extracomment>
        <translation>数えた営業日</translation>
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
        <translation>祝日</translation>
    </message>
    <message>
        <source>Search by country, region or code</source>
        <translation>国、地域、コードで検索</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>What a screen reader says for the search box of the list of regions.</extracomment>
        <translation>検索</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>地域</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first entry of the list of regions: no region, no public holidays.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the list of a region&apos;s public holidays: the date and the holiday&apos;s name.</extracomment>
        <translation>日付</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Use its weekend days too</source>
        <translation>この地域の週末も使う</translation>
    </message>
    <message>
        <source>No public holidays are counted; only the weekend days and your own list.</source>
        <translation>祝日は数えません。週末の曜日とご自分のリストだけを使います。</translation>
    </message>
    <message>
        <source>Years with data: %1–%2</source>
        <translation>データのある年：%1～%2</translation>
    </message>
    <message>
        <source>Public holidays in %1:</source>
        <translation>%1年の祝日：</translation>
    </message>
    <message>
        <source>%1 (observed)</source>
        <translation>%1（振替）</translation>
    </message>
    <message>
        <source>Its weekend days: %1</source>
        <translation>この地域の週末：%1</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <extracomment>What a screen reader says for the button that empties the search box.</extracomment>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a row of a region&apos;s public holidays: the date and the holiday&apos;s name (&quot;Mon 29 Mar: Easter Monday&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>No public holidays are counted now.</source>
        <extracomment>Told to a screen reader once &quot;None&quot; is chosen in Public Holidays.</extracomment>
        <translation>祝日は数えなくなりました。</translation>
    </message>
    <message>
        <source>Public holidays of %1 are counted now.</source>
        <extracomment>Told to a screen reader once a region is chosen in Public Holidays: its name as the list shows it, &quot;Germany – Bavaria (DE-BY)&quot;.</extracomment>
        <translation>%1の祝日を数えるようになりました。</translation>
    </message>
    <message>
        <source>Count its bank holidays too</source>
        <translation>銀行休業日も数える</translation>
    </message>
    <message>
        <source>Count its optional days off too</source>
        <translation>任意の休日も数える</translation>
    </message>
    <message>
        <source>Years with data: %1–%2 (official until %3, estimated after)</source>
        <extracomment>The years of a region&apos;s data, and the last year of them whose holidays are the officially published ones.</extracomment>
        <translation>データのある年：%1～%2（%3 年まで公式、以降は推定）</translation>
    </message>
    <message>
        <source>%1 (bank holiday)</source>
        <extracomment>A bank holiday in the list of a region&apos;s holidays.</extracomment>
        <translation>%1（銀行休業日）</translation>
    </message>
    <message>
        <source>%1 (optional day off)</source>
        <extracomment>An optional day off in the list of a region&apos;s holidays.</extracomment>
        <translation>%1（任意の休日）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day in the list of a region&apos;s holidays: %1 is the short weekday (&quot;Mon&quot;), %2 the date in the short form (&quot;3/29/2027&quot;).</extracomment>
        <translation>%2（%1）</translation>
    </message>
    <message>
        <source>Count No Public Holidays</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for choosing &quot;None&quot; in Public Holidays.</extracomment>
        <translation>祝日を数えない</translation>
    </message>
    <message>
        <source>Count Public Holidays of %1</source>
        <translation>%1の祝日を数える</translation>
    </message>
    <message>
        <source>Public Holidays…</source>
        <translation>祝日…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::RegionText</name>
    <message>
        <source>public holiday</source>
        <translation>祝日</translation>
    </message>
    <message>
        <source>bank holiday</source>
        <extracomment>A day off for banks and most offices, counted because the user chose the region&apos;s bank holidays.</extracomment>
        <translation>銀行休業日</translation>
    </message>
    <message>
        <source>optional day off</source>
        <extracomment>A day that employers or local authorities may give off, counted because the user chose the region&apos;s optional days.</extracomment>
        <translation>任意の休日</translation>
    </message>
    <message>
        <source>observed</source>
        <extracomment>A holiday that stands in for one on another day.</extracomment>
        <translation>振替</translation>
    </message>
    <message>
        <source>estimated</source>
        <extracomment>A holiday of a year whose official list is not published yet, worked out from the rules.</extracomment>
        <translation>推定</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the marks of a holiday in brackets: &quot;public holiday, observed, US&quot;.</extracomment>
        <translation>、</translation>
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
        <translation>%1の祝日は%2～%3年の分しかわかりません</translation>
    </message>
    <message>
        <source>The public holidays of %1 after %2 are estimated: the official list for those years is not published yet</source>
        <extracomment>%1 is a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>%1 の %2 年より後の祝日は推定です。その年の公式の一覧はまだ公表されていません</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFile</name>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>このファイルはまだありません。「保存」で作成してください。</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>このファイルを読み取る権限がありません。読み取り権限を付与して（またはこのコンピューターの管理者に依頼して）から、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>ファイルが不完全です。%1行目より前で終わっています。</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 (for %2) must say &quot;true&quot; or &quot;false&quot;.</source>
        <translation>ファイルが破損しています。%1行目（%2）は「true」または「false」でなければなりません。</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 must hold the number of holidays, from 0 to %2.</source>
        <translation>ファイルが破損しています。%1行目には休日の数（0～%2）が必要です。</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 does not hold a real date in the form month/day/year.</source>
        <translation>ファイルが破損しています。%1行目に月/日/年の形式の正しい日付がありません。</translation>
    </message>
    <message>
        <source>All seven days of the week are marked as weekend days; at least one must be a working day.</source>
        <translation>週の 7 日すべてが週末に設定されています。少なくとも 1 日は営業日にする必要があります。</translation>
    </message>
    <message>
        <source>The file was left as it is. You can mend it in a text editor; Save would replace it with the settings the window shows now.</source>
        <translation>ファイルはそのままにしてあります。テキストエディターで修正できます。「保存」を使うと、ウィンドウに表示されている設定に置き換わります。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>The file is not plain text: it seems to be saved as UTF-16 or to hold binary data.</source>
        <translation>ファイルがプレーンテキストではありません。UTF-16 で保存されているか、バイナリデータを含んでいるようです。</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <extracomment>The system&apos;s own words for the cause of a failure, on a line of their own.</extracomment>
        <translation>詳細：%1</translation>
    </message>
    <message>
        <source>A folder stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>ファイルがあるべき場所にフォルダーがあります。そのフォルダーの名前を変更するか削除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <extracomment>Goes into &quot;This is not an ordinary file but %1.&quot;</extracomment>
        <translation>名前付きパイプ（FIFO）</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>ファイル以外のもの</translation>
    </message>
    <message>
        <source>This is not an ordinary file but %1. Only ordinary files are read or written; remove it, then try again.</source>
        <translation>これは通常のファイルではなく、%1です。読み書きするのは通常のファイルだけです。これを削除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>user number %1</source>
        <extracomment>Names a user who has no name on this system, by the user&apos;s number.</extracomment>
        <translation>ユーザー番号%1</translation>
    </message>
    <message>
        <source>This is a symbolic link that belongs to another user (%1). Links are followed only when they are your own or the system&apos;s, so the file it leads to was neither read nor changed. Remove the link if you did not make it, then try again.</source>
        <translation>これは別のユーザー（%1）が所有するシンボリックリンクです。リンクをたどるのは、あなた自身かシステムのものに限られるため、リンク先のファイルは読み取りも変更もされていません。自分で作成したリンクでなければ削除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>This is a symbolic link to &quot;%1&quot;, and there is no such file. A link is never followed to create a file, so nothing was created. Create that file or remove the link, then try again.</source>
        <translation>これは「%1」へのシンボリックリンクですが、そのファイルはありません。ファイルを作成するためにリンクをたどることはないため、何も作成されていません。そのファイルを作成するかリンクを削除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>This is a symbolic link that never reaches a file: its links lead round in a circle or through too many others. Correct or remove the link, then try again.</source>
        <translation>これはファイルにたどり着かないシンボリックリンクです。リンクが循環しているか、経由するリンクが多すぎます。リンクを修正するか削除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The file cannot be reached.</source>
        <translation>ファイルにアクセスできません。</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then try again.</source>
        <translation>ファイルは書き込み禁止になっているため、変更されませんでした。書き込み禁止を解除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>そのようなファイルはありません。</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>ファイルを最後まで読み取れませんでした。</translation>
    </message>
    <message>
        <source>The file was replaced by another one while it was being read or written, so it was left alone. Try again.</source>
        <translation>読み書きの途中でファイルが別のファイルに置き換えられたため、手を付けずにおきました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Nothing was changed: the file still holds what it held before.</source>
        <translation>何も変更されていません。ファイルの内容は以前のままです。</translation>
    </message>
    <message>
        <source>Putting the old content back failed as well, so the file may now be incomplete; write it again once the problem is solved.</source>
        <translation>元の内容を戻すこともできなかったため、ファイルが不完全になっている可能性があります。問題を解決してから、もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>The new content could not be written.</source>
        <translation>新しい内容を書き込めませんでした。</translation>
    </message>
    <message>
        <source>The disk did not confirm that the new content is stored.</source>
        <translation>新しい内容が保存されたことをディスクが確認しませんでした。</translation>
    </message>
    <message>
        <source>No new file could be made in its folder &quot;%1&quot;.</source>
        <translation>フォルダー「%1」に新しいファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>The new file could not take the place of the old one.</source>
        <translation>新しいファイルを古いファイルと置き換えられませんでした。</translation>
    </message>
    <message>
        <source>The file is too large to be written over in place, so it was not changed.</source>
        <translation>ファイルが大きすぎてその場で上書きできないため、変更されませんでした。</translation>
    </message>
    <message>
        <source>The file could not be cut to its new length.</source>
        <translation>ファイルを新しい長さに切り詰められませんでした。</translation>
    </message>
    <message>
        <source>Cannot save the settings file &quot;%1&quot;.
%2</source>
        <translation>設定ファイル「%1」を保存できません。
%2</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;.
%2</source>
        <translation>設定ファイル「%1」を読み込めません。
%2</translation>
    </message>
    <message>
        <source>The file was left as it is. Mend it in a text editor, then try again.</source>
        <translation>ファイルはそのままにしてあります。テキストエディターで修正してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Line %1 names the region &quot;%2&quot;, whose public holidays this program does not know.</source>
        <translation>%1行目に地域「%2」が指定されていますが、このプログラムはその祝日を知りません。</translation>
    </message>
    <message numerus="yes">
        <source>The file is too large to be a settings file: line %1 does not start within its first %Ln bytes.</source>
        <translation>
            <numerusform>設定ファイルとしては大きすぎます。%1行目が先頭%Lnバイト以内で始まっていません。</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was read, but not all of it.
%2</source>
        <translation>設定ファイル「%1」を読み込みましたが、一部を読み込めませんでした。
%2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ほか %2 行</translation>
    </message>
    <message>
        <source>Not every holiday name could be read. Names left out: %1, on these lines: %2. Each such line must hold a listed date as month/day/year, a tab and a name of at most %3 characters in UTF-8. All the dates were read. You can mend those lines in a text editor and read the file again; Save would write it without the names that were left out.</source>
        <translation>一部の休日の名前を読み込めませんでした。読み込めなかった名前：%1 件（行：%2）。このような行には、一覧にある日付を 月/日/年 の形式で、タブ、UTF-8 で %3 文字以内の名前の順に書く必要があります。日付はすべて読み込みました。テキスト エディターでこれらの行を直してから、もう一度ファイルを読み込んでください。保存すると、読み込めなかった名前は書き込まれません。</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then try again.</source>
        <translation>フォルダー「%1」を作成できなかったため、何も保存されませんでした。作成する権限があり、その場所にファイルがないことを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then try again.</source>
        <translation>プログラムのフォルダーには書き込めず、あなた自身のファイル用のフォルダーもわかりません（環境変数 HOME がないのかもしれません）。ご自分のアカウントからプログラムを起動し、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 is being saved by another program (PID %2).</source>
        <translation>%1 は別のプログラムが保存中です（PID %2）。</translation>
    </message>
    <message>
        <source>%1 is being saved by another program.</source>
        <translation>%1 は別のプログラムが保存中です。</translation>
    </message>
    <message>
        <source>Nothing was written. Try again once the other program has finished.</source>
        <translation>何も書き込まれていません。別のプログラムの処理が終わってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; does not exist.</source>
        <translation>フォルダー「%1」がありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the way to the file is a symbolic link that belongs to another user (%2). Links are followed only when they are your own or the system&apos;s, so it was not followed and nothing was read or changed. Remove the link if you did not make it, then try again.</source>
        <translation>ファイルまでの途中にある「%1」は、ほかのユーザー（%2）が所有するシンボリックリンクです。リンクをたどるのは、あなた自身かシステムのものに限られるため、このリンクはたどらず、何も読み込まず、何も変更していません。自分で作成したリンクでなければ削除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The file was replaced by something else during the Save: what now stands in its place is not the file that was written, so the new settings may not be in it. Look at what is there, remove it if you did not put it there, then save again.</source>
        <translation>保存の途中でファイルが別のものに置き換えられました。いまその場所にあるのは書き込んだファイルではないため、新しい設定が入っていない可能性があります。そこにあるものを確認し、自分で置いたものでなければ削除してから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>Not every working day could be read. Lines left out: %1, on these lines: %2. Each such line must hold one date as month/day/year, each date once and at most %3 of them. The other dates were read. You can mend those lines in a text editor and read the file again; Save would write it without them.</source>
        <translation>営業日の一部を読み込めませんでした。除外した行：%1件、該当する行：%2。各行には日付を月/日/年の形式で1つだけ書き、同じ日付は1回まで、全部で%3件までにしてください。ほかの日付は読み込みました。テキストエディターでこれらの行を直してからファイルを読み込み直せます。保存すると、これらの行を除いて書き込まれます。</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which is gone: there is no such file any more.</source>
        <translation>%1 は %2 へのシンボリックリンクですが、そのファイルはもうありません。</translation>
    </message>
    <message>
        <source>Not every line of the subscribed calendars could be read. Lines left out: %1, on these lines: %2. The other lines were read. The next refresh of a subscription fetches its days anew; Save would write the file without those lines.</source>
        <translation>購読カレンダーの行の一部を読み込めませんでした。読み飛ばした行：%1、行番号：%2。ほかの行は読み込みました。次回の購読の更新で日付を取得し直します。保存するとこれらの行を除いてファイルが書き込まれます。</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileActions</name>
    <message>
        <source>The file&apos;s changes were merged in, and all is saved.</source>
        <extracomment>Told to a screen reader after Merge and Save.</extracomment>
        <translation>ファイルの変更を統合し、すべて保存しました。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>The file was read.</source>
        <extracomment>Told to a screen reader after Read has read the file.</extracomment>
        <translation>ファイルを読み込みました。</translation>
    </message>
    <message>
        <source>Merge Changes from the Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for taking in the changes another program had saved, when Save merged them.</extracomment>
        <translation>設定ファイルの変更を結合</translation>
    </message>
    <message>
        <source>Read Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for Read.</extracomment>
        <translation>設定ファイルを読み込み</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileChoice</name>
    <message>
        <source>Open Settings File…</source>
        <translation>設定ファイルを開く…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As…</source>
        <translation>設定に名前を付けて保存…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Recent Settings Files</source>
        <translation>最近使った設定ファイル</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>設定に名前を付けて保存</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>設定ファイルを開く</translation>
    </message>
    <message>
        <source>Settings files (*.dat)</source>
        <extracomment>The file dialog&apos;s filters: keep &quot;(*.dat)&quot; and &quot;(*)&quot; as they are.</extracomment>
        <translation>設定ファイル (*.dat)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileNotice</name>
    <message>
        <source>Until it is read, the window counts with Saturday and Sunday off and no holidays.</source>
        <translation>読み込むまで、ウィンドウは土曜と日曜を休み、休日なしとして数えます。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Button of the notice about the settings file at the bottom of the window: takes the notice away.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Settings file notice</source>
        <extracomment>What a screen reader calls the notice about the settings file at the bottom of the window.</extracomment>
        <translation>設定ファイルのお知らせ</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsUndoActions</name>
    <message>
        <source>Undo</source>
        <extracomment>The menu entry while there is nothing to undo; with a change to undo it reads &quot;Undo %1&quot;.</extracomment>
        <translation>元に戻す</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>The menu entry while there is nothing to redo; with a change to redo it reads &quot;Redo %1&quot;.</extracomment>
        <translation>やり直す</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The menu entry that undoes a change, %1 its name: &quot;Undo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>「%1」を元に戻す</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The menu entry that does an undone change again, %1 its name: &quot;Redo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>「%1」をやり直す</translation>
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
        <translation>保存しない</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A box&apos;s button that closes it and changes nothing.</extracomment>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionActions</name>
    <message>
        <source>Subscribe to Calendar</source>
        <translation>カレンダーの購読</translation>
    </message>
    <message>
        <source>The address of the published calendar (https://, http:// or webcal://):</source>
        <translation>公開されているカレンダーのアドレス（https://、http://、webcal://）：</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 はカレンダーのアドレスではありません。https://、http://、webcal:// で始まるアドレスを指定してください。</translation>
    </message>
    <message>
        <source>The calendar was fetched but could not be shown: %1</source>
        <translation>カレンダーは取得しましたが、表示できませんでした：%1</translation>
    </message>
    <message numerus="yes">
        <source>Subscribed to %1: %Ln days.</source>
        <extracomment>Told once a subscription is stored: its name and how many days it gives.</extracomment>
        <translation>
            <numerusform>%1 を購読しました：%Ln 日。</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no keyring to keep the calendar&apos;s password in: it is asked for again when the program starts next.</source>
        <translation>カレンダーのパスワードを保管するキーリングがありません。次にプログラムを起動したときに再び入力を求めます。</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionFetch</name>
    <message numerus="yes">
        <source>The server took longer than %Ln seconds to send the calendar.</source>
        <translation>
            <numerusform>サーバーがカレンダーの送信に %Ln 秒以上かかりました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The calendar is larger than %1 MB.</source>
        <translation>カレンダーが %1 MB を超えています。</translation>
    </message>
    <message>
        <source>The server sent the request on more than %1 times.</source>
        <translation>サーバーが要求を %1 回を超えて転送しました。</translation>
    </message>
    <message>
        <source>The server sent the request on from a secure address (https) to an insecure one (%1), which is not followed.</source>
        <translation>サーバーが要求を安全なアドレス（https）から安全でないアドレス（%1）に転送しました。この転送には従いません。</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is no web address.</source>
        <translation>サーバーが要求を %1 に転送しましたが、これは Web アドレスではありません。</translation>
    </message>
    <message>
        <source>The fetch was stopped.</source>
        <translation>取得を中止しました。</translation>
    </message>
    <message numerus="yes">
        <source>The server sent nothing for %Ln seconds.</source>
        <translation>
            <numerusform>サーバーから %Ln 秒間何も届きませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>サーバーの応答：%1 %2。</translation>
    </message>
    <message>
        <source>The calendar could not be fetched: %1</source>
        <translation>カレンダーを取得できませんでした：%1</translation>
    </message>
    <message>
        <source>The server answered %1 instead of sending the calendar.</source>
        <translation>サーバーはカレンダーを送らずに %1 と応答しました。</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionPasswordDialog</name>
    <message>
        <source>Calendar Password</source>
        <translation>カレンダーのパスワード</translation>
    </message>
    <message>
        <source>The server of the calendar %1 asks for a user name and password. The password is kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>カレンダー %1 のサーバーはユーザー名とパスワードを求めています。パスワードはデスクトップのキーリングに保管され、設定ファイルには書かれません。</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>ユーザー名(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P)：</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionText</name>
    <message>
        <source>The calendar %1 could not be refreshed; its last good copy is kept and it will be tried again later.
%2</source>
        <translation>カレンダー %1 を更新できませんでした。最後の正常なコピーを残し、あとで再試行します。
%2</translation>
    </message>
    <message>
        <source>The calendar %1 could not be fetched.
%2</source>
        <translation>カレンダー %1 を取得できませんでした。
%2</translation>
    </message>
    <message>
        <source>The server asks for a user name and password.</source>
        <translation>サーバーがユーザー名とパスワードを求めています。</translation>
    </message>
    <message>
        <source>The calendar %1 is no longer published (the server answered 410 Gone). The subscription ends, and its days no longer count.</source>
        <translation>カレンダー %1 はもう公開されていません（サーバーの応答：410 Gone）。購読を終了し、その日付は数えられなくなります。</translation>
    </message>
    <message>
        <source>The server answered 304 Not Modified to a first fetch.</source>
        <translation>サーバーが最初の取得に 304 Not Modified と応答しました。</translation>
    </message>
    <message>
        <source>The calendar %1 has not changed.</source>
        <translation>カレンダー %1 は変わっていません。</translation>
    </message>
    <message>
        <source>The new copy gives %1 days where the last good one gave %2: it is taken for a broken calendar.</source>
        <translation>新しいコピーの日数は %1 日で、最後の正常なコピーの %2 日を大きく下回るため、壊れたカレンダーとみなします。</translation>
    </message>
    <message numerus="yes">
        <source>The calendar %1 gives %Ln days (%2).</source>
        <translation>
            <numerusform>カレンダー %1 は %Ln 日を示しています（%2）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daytab::WeekText</name>
    <message>
        <source>W</source>
        <extracomment>Over the column of ISO week numbers beside the month&apos;s rows: the locale&apos;s usual abbreviation of &quot;week&quot; (&quot;KW&quot; in German), in at most about 22 pixels.</extracomment>
        <translation>週</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>An ISO week number in words, in tooltips and for screen readers: &quot;Week 13&quot;.</extracomment>
        <translation>第%1週</translation>
    </message>
</context>
<context>
    <name>daytab::Weekdays</name>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
</context>
<context>
    <name>daytab::WindowAnnouncements</name>
    <message>
        <source>Resulting date: %1</source>
        <extracomment>What a screen reader is told when the calculator gives an answer: the date in the answer box (&quot;Resulting date: 1/4/2027&quot;).</extracomment>
        <translation>結果の日付：%1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <extracomment>Told to a screen reader when the title gets its mark &quot;*&quot;: the window shows settings that are not saved.</extracomment>
        <translation>未保存の変更があります</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>未保存の変更はありません</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDatesPane</name>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Button of the working days&apos; page of the holiday list: takes the selected dates off the list of working days. &quot;&amp;&quot; goes before the letter that Alt presses it with.</extracomment>
        <translation>削除(&amp;M)</translation>
    </message>
    <message>
        <source>Working days</source>
        <extracomment>The table of the user&apos;s working dates, for a screen reader.</extracomment>
        <translation>営業日</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the working days&apos; table: the date, its weekday, and what the day would be if it were not worked (a weekend day, or the public holiday&apos;s name).</extracomment>
        <translation>日付</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Worked instead of</source>
        <translation>本来の扱い</translation>
    </message>
    <message>
        <source>weekend day</source>
        <extracomment>In the working days&apos; table: the date would be a weekend day.</extracomment>
        <translation>週末</translation>
    </message>
    <message>
        <source>(listed as a holiday: not worked)</source>
        <extracomment>In the working days&apos; table: the date is on the holiday list, which wins, so it is not worked.</extracomment>
        <translation>（休日の一覧にあるため出勤しない）</translation>
    </message>
    <message>
        <source>%1 of %2 working days listed</source>
        <extracomment>Above the working days&apos; table: how many working days are listed and how many the list holds, as in &quot;2 of 100 working days listed&quot;.</extracomment>
        <translation>一覧の営業日：%1／%2件</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDayText</name>
    <message>
        <source>working day (make-up day, %1)</source>
        <extracomment>A weekend date that the region&apos;s government made a working day in exchange for a day off elsewhere, with the region&apos;s code, as in &quot;working day (make-up day, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>営業日（振替出勤日、%1）</translation>
    </message>
    <message>
        <source>working day (%1 worked, public holiday, %2)</source>
        <extracomment>A public holiday of the region that the user works: the holiday&apos;s name and the region&apos;s code, as in &quot;working day (Spring Festival worked, public holiday, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>営業日（%1に出勤、祝日、%2）</translation>
    </message>
    <message>
        <source>working day (worked weekend day)</source>
        <extracomment>A weekend date that the user made a working day. Lower case: it follows a date.</extracomment>
        <translation>営業日（週末出勤）</translation>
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
            <numerusform>%Ln営業日</numerusform>
        </translation>
    </message>
    <message>
        <source>after %1 up to %2</source>
        <extracomment>The second line of the count: which days were counted, as the command line&apos;s --count counts them: those after the first date, up to and including the second.</extracomment>
        <translation>%1の翌日から%2まで</translation>
    </message>
</context>
</TS>
