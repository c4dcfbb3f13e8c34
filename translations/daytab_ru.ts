<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>Не удаётся сохранить файл календаря «%1».
%2</translation>
    </message>
    <message>
        <source>Cannot read the calendar file &quot;%1&quot;.
%2</source>
        <translation>Не удаётся прочитать файл календаря «%1».
%2</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>суббота</translation>
    </message>
    <message>
        <source>Correct the file in a text editor, or use Save to replace it with the settings the window shows now.</source>
        <translation>Исправьте файл в текстовом редакторе или нажмите «Записать», чтобы заменить его настройками, показанными сейчас в окне.</translation>
    </message>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>Такого файла ещё нет. Нажмите «Записать», чтобы создать его.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>На месте файла находится папка с таким именем. Переименуйте или удалите эту папку и повторите попытку.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>У вас нет прав на чтение этого файла. Дайте себе право на чтение (или попросите об этом того, кто обслуживает этот компьютер) и повторите попытку.</translation>
    </message>
    <message>
        <source>The file could not be opened. Check that its disk is still available, then try again.</source>
        <translation>Не удалось открыть файл. Проверьте, доступен ли ещё его диск, и повторите попытку.</translation>
    </message>
    <message>
        <source>The file could not be read to its end. Check that its disk is still available, then try again.</source>
        <translation>Не удалось прочитать файл до конца. Проверьте, доступен ли ещё его диск, и повторите попытку.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>Файл неполон: он заканчивается до строки %1.</translation>
    </message>
    <message>
        <source>The file is too large to be a calendar file: line %1 does not start within its first %2 bytes.</source>
        <translation>Файл слишком велик для файла календаря: строка %1 не начинается в пределах его первых %2 байт.</translation>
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
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then save again.</source>
        <translation>Вы не можете записывать в папку программы, а папка для ваших собственных файлов неизвестна (возможно, не задана переменная окружения HOME). Запустите программу из своей учётной записи и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then save again.</source>
        <translation>На месте файла находится папка с таким именем. Переименуйте или удалите эту папку и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then save again.</source>
        <translation>Файл защищён от записи и не был изменён. Снимите защиту от записи и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then save again.</source>
        <translation>Не удалось создать его папку «%1», поэтому ничего не сохранено. Проверьте, можете ли вы её создать и не находится ли на её месте файл, и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>The file may now be incomplete; save again once the problem is solved.</source>
        <translation>Теперь файл может быть неполным; сохраните ещё раз, когда проблема будет устранена.</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>Файл не был изменён.</translation>
    </message>
    <message>
        <source>The file could not be created in the folder &quot;%1&quot;. Check that you may write to that folder and that its disk is available, then save again.</source>
        <translation>Не удалось создать файл в папке «%1». Проверьте, можете ли вы записывать в эту папку и доступен ли её диск, и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>Not all of the settings could be written; the disk may be full. %1</source>
        <translation>Не все настройки удалось записать; возможно, диск заполнен. %1</translation>
    </message>
    <message>
        <source>The settings could not be stored on the disk; it may be full. %1</source>
        <translation>Не удалось сохранить настройки на диске; возможно, он заполнен. %1</translation>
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
        <translation>Выход</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Previous year</source>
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
        <translation>Месяц/Год</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Вид месяца</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Отметить как</translation>
    </message>
    <message>
        <source>Working Day</source>
        <translation>Рабочий день</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <translation>Выходной день</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <translation>Отмечен как рабочий день</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>Отмечен как выходной день</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <translation>Расчёт рабочих дней</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Начальная дата</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>Количество рабочих дней</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <translation>раб. дней</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>Итоговая дата</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <translation>Невозможно добавить больше праздничных дней.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
</TS>
