<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>カレンダーファイル「%1」を保存できません。
%2</translation>
    </message>
    <message>
        <source>Cannot read the calendar file &quot;%1&quot;.
%2</source>
        <translation>カレンダーファイル「%1」を読み込めません。
%2</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Correct the file in a text editor, or use Save to replace it with the settings the window shows now.</source>
        <translation>テキストエディターでファイルを修正するか、「保存」でウィンドウに表示されている設定に置き換えてください。</translation>
    </message>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>このファイルはまだありません。「保存」で作成してください。</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>ファイルがあるべき場所に同じ名前のフォルダーがあります。そのフォルダーの名前を変更するか削除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>このファイルを読み取る権限がありません。読み取り権限を付与して（またはこのコンピューターの管理者に依頼して）から、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The file could not be opened. Check that its disk is still available, then try again.</source>
        <translation>ファイルを開けませんでした。ディスクがまだ使用できることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The file could not be read to its end. Check that its disk is still available, then try again.</source>
        <translation>ファイルを最後まで読み取れませんでした。ディスクがまだ使用できることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>ファイルが不完全です。%1 行目より前で終わっています。</translation>
    </message>
    <message>
        <source>The file is too large to be a calendar file: line %1 does not start within its first %2 bytes.</source>
        <translation>カレンダーファイルとしては大きすぎます。%1 行目が先頭 %2 バイト以内で始まっていません。</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 (for %2) must say &quot;true&quot; or &quot;false&quot;.</source>
        <translation>ファイルが破損しています。%1 行目（%2）は「true」または「false」でなければなりません。</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 must hold the number of holidays, from 0 to %2.</source>
        <translation>ファイルが破損しています。%1 行目には休日の数（0～%2）が必要です。</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 does not hold a real date in the form month/day/year.</source>
        <translation>ファイルが破損しています。%1 行目に月/日/年の形式の正しい日付がありません。</translation>
    </message>
    <message>
        <source>All seven days of the week are marked as weekend days; at least one must be a working day.</source>
        <translation>週の 7 日すべてが週末に設定されています。少なくとも 1 日は営業日にする必要があります。</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then save again.</source>
        <translation>プログラムのフォルダーには書き込めず、あなた自身のファイル用のフォルダーもわかりません（環境変数 HOME がないのかもしれません）。ご自分のアカウントからプログラムを起動し、もう一度保存してください。</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then save again.</source>
        <translation>ファイルがあるべき場所に同じ名前のフォルダーがあります。そのフォルダーの名前を変更するか削除してから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then save again.</source>
        <translation>ファイルは書き込み禁止になっているため、変更されませんでした。書き込み禁止を解除してから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then save again.</source>
        <translation>フォルダー「%1」を作成できなかったため、何も保存されませんでした。作成する権限があり、その場所にファイルがないことを確認してから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>The file may now be incomplete; save again once the problem is solved.</source>
        <translation>ファイルが不完全になっている可能性があります。問題を解決してから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>ファイルは変更されていません。</translation>
    </message>
    <message>
        <source>The file could not be created in the folder &quot;%1&quot;. Check that you may write to that folder and that its disk is available, then save again.</source>
        <translation>フォルダー「%1」にファイルを作成できませんでした。そのフォルダーに書き込めることと、ディスクが使用できることを確認してから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>Not all of the settings could be written; the disk may be full. %1</source>
        <translation>設定の一部を書き込めませんでした。ディスクがいっぱいの可能性があります。%1</translation>
    </message>
    <message>
        <source>The settings could not be stored on the disk; it may be full. %1</source>
        <translation>設定をディスクに保存できませんでした。ディスクがいっぱいの可能性があります。%1</translation>
    </message>
</context>
<context>
    <name>daytab::DateText</name>
    <message>
        <source>MMM yyyy</source>
        <extracomment>The month title above the month view, as a date format: MMM is the abbreviated name of the month, MMMM its full name, M its number and yyyy the year; text in single quotes is shown as it stands. The title must fit in about 170 pixels.</extracomment>
        <translation>yyyy年M月</translation>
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
        <translation>終了</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Previous year</source>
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
        <translation>年/月</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>月表示</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>Working Day</source>
        <translation>営業日</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <translation>休業日</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <translation>営業日として表示</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>休業日として表示</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <translation>営業日計算</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>プラス</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>営業日数</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <translation>営業日</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>結果の日付</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <translation>これ以上休日を追加できません。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
</TS>
