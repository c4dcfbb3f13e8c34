<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>无法保存日历文件“%1”。
%2</translation>
    </message>
    <message>
        <source>Cannot read the calendar file &quot;%1&quot;.
%2</source>
        <translation>无法读取日历文件“%1”。
%2</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Correct the file in a text editor, or use Save to replace it with the settings the window shows now.</source>
        <translation>请用文本编辑器修正该文件，或使用“保存”将其替换为窗口当前显示的设置。</translation>
    </message>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>该文件尚不存在。请使用“保存”创建它。</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>文件所在位置有一个同名文件夹。请重命名或删除该文件夹，然后重试。</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>您无权读取此文件。请为自己授予读取权限（或请此计算机的管理员授予），然后重试。</translation>
    </message>
    <message>
        <source>The file could not be opened. Check that its disk is still available, then try again.</source>
        <translation>无法打开该文件。请检查其所在磁盘是否仍然可用，然后重试。</translation>
    </message>
    <message>
        <source>The file could not be read to its end. Check that its disk is still available, then try again.</source>
        <translation>无法将该文件读取到末尾。请检查其所在磁盘是否仍然可用，然后重试。</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>文件不完整：它在第 %1 行之前就结束了。</translation>
    </message>
    <message>
        <source>The file is too large to be a calendar file: line %1 does not start within its first %2 bytes.</source>
        <translation>该文件太大，不可能是日历文件：第 %1 行没有在前 %2 个字节内开始。</translation>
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
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then save again.</source>
        <translation>您不能写入程序所在的文件夹，也不知道存放您自己文件的文件夹（可能缺少 HOME 环境变量）。请从您自己的账户启动程序，然后再次保存。</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then save again.</source>
        <translation>文件所在位置有一个同名文件夹。请重命名或删除该文件夹，然后再次保存。</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then save again.</source>
        <translation>该文件受写保护，未作更改。请取消写保护，然后再次保存。</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then save again.</source>
        <translation>无法创建其文件夹“%1”，因此未保存任何内容。请检查您是否可以创建该文件夹，以及该位置是否被某个文件占用，然后再次保存。</translation>
    </message>
    <message>
        <source>The file may now be incomplete; save again once the problem is solved.</source>
        <translation>该文件现在可能不完整；请在问题解决后再次保存。</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>文件未作更改。</translation>
    </message>
    <message>
        <source>The file could not be created in the folder &quot;%1&quot;. Check that you may write to that folder and that its disk is available, then save again.</source>
        <translation>无法在文件夹“%1”中创建该文件。请检查您是否可以写入该文件夹以及其所在磁盘是否可用，然后再次保存。</translation>
    </message>
    <message>
        <source>Not all of the settings could be written; the disk may be full. %1</source>
        <translation>未能写入全部设置；磁盘可能已满。%1</translation>
    </message>
    <message>
        <source>The settings could not be stored on the disk; it may be full. %1</source>
        <translation>无法将设置存储到磁盘上；磁盘可能已满。%1</translation>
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
        <translation>退出</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Previous year</source>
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
        <translation>年/月</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>月视图</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>设为</translation>
    </message>
    <message>
        <source>Working Day</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <translation>非工作日</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <translation>显示为工作日</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>显示为非工作日</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <translation>工作日计算器</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>加上</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>工作日天数</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <translation>个工作日</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>结果日期</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>六</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <translation>无法添加更多节假日。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
</TS>
