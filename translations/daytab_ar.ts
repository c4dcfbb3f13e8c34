<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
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
        <translation>تعذّر حفظ ملف التقويم &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>Cannot read the calendar file &quot;%1&quot;.
%2</source>
        <translation>تعذّرت قراءة ملف التقويم &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>السبت</translation>
    </message>
    <message>
        <source>Correct the file in a text editor, or use Save to replace it with the settings the window shows now.</source>
        <translation>صحّح الملف في محرر نصوص، أو استخدم &quot;حفظ&quot; لاستبداله بالإعدادات الظاهرة في النافذة الآن.</translation>
    </message>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>هذا الملف غير موجود بعد. استخدم &quot;حفظ&quot; لإنشائه.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>يوجد مجلد بهذا الاسم في مكان الملف. أعد تسمية المجلد أو احذفه، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>ليس لديك إذن بقراءة هذا الملف. امنح نفسك إذن القراءة (أو اطلب ذلك ممن يدير هذا الحاسوب)، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The file could not be opened. Check that its disk is still available, then try again.</source>
        <translation>تعذّر فتح الملف. تأكد من أن قرصه لا يزال متاحًا، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The file could not be read to its end. Check that its disk is still available, then try again.</source>
        <translation>تعذّرت قراءة الملف حتى نهايته. تأكد من أن قرصه لا يزال متاحًا، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>الملف غير مكتمل: ينتهي قبل السطر %1.</translation>
    </message>
    <message>
        <source>The file is too large to be a calendar file: line %1 does not start within its first %2 bytes.</source>
        <translation>الملف أكبر من أن يكون ملف تقويم: السطر %1 لا يبدأ ضمن أول %2 بايت منه.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 (for %2) must say &quot;true&quot; or &quot;false&quot;.</source>
        <translation>الملف تالف: يجب أن يقول السطر %1 (ليوم %2) &quot;true&quot; أو &quot;false&quot;.</translation>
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
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then save again.</source>
        <translation>لا يمكنك الكتابة في مجلد البرنامج، ولا يُعرف مجلد لملفاتك الخاصة (ربما يكون متغير البيئة HOME مفقودًا). شغّل البرنامج من حسابك الخاص، ثم احفظ مرة أخرى.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then save again.</source>
        <translation>يوجد مجلد بهذا الاسم في مكان الملف. أعد تسمية المجلد أو احذفه، ثم احفظ مرة أخرى.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then save again.</source>
        <translation>الملف محمي من الكتابة ولم يتغير. أزل الحماية من الكتابة، ثم احفظ مرة أخرى.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then save again.</source>
        <translation>تعذّر إنشاء مجلده &quot;%1&quot;، لذا لم يُحفظ شيء. تأكد من أنه يمكنك إنشاؤه ومن عدم وجود ملف في مكانه، ثم احفظ مرة أخرى.</translation>
    </message>
    <message>
        <source>The file may now be incomplete; save again once the problem is solved.</source>
        <translation>قد يكون الملف الآن غير مكتمل؛ احفظ مرة أخرى بعد حل المشكلة.</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>لم يتغير الملف.</translation>
    </message>
    <message>
        <source>The file could not be created in the folder &quot;%1&quot;. Check that you may write to that folder and that its disk is available, then save again.</source>
        <translation>تعذّر إنشاء الملف في المجلد &quot;%1&quot;. تأكد من أنه يمكنك الكتابة في هذا المجلد ومن أن قرصه متاح، ثم احفظ مرة أخرى.</translation>
    </message>
    <message>
        <source>Not all of the settings could be written; the disk may be full. %1</source>
        <translation>تعذّرت كتابة كل الإعدادات؛ ربما يكون القرص ممتلئًا. %1</translation>
    </message>
    <message>
        <source>The settings could not be stored on the disk; it may be full. %1</source>
        <translation>تعذّر تخزين الإعدادات على القرص؛ ربما يكون ممتلئًا. %1</translation>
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
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>قراءة</translation>
    </message>
    <message>
        <source>Previous year</source>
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
        <translation>الشهر/السنة</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>عرض الشهر</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>اجعله</translation>
    </message>
    <message>
        <source>Working Day</source>
        <translation>يوم عمل</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <translation>يوم عطلة</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <translation>معروض كيوم عمل</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>معروض كيوم عطلة</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <translation>حاسبة أيام العمل</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>تاريخ البدء</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>زائد</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>عدد أيام العمل</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <translation>أيام عمل</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>التاريخ الناتج</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>ح</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>ن</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ث</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ر</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>خ</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ج</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>س</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <translation>لا يمكن إضافة المزيد من العطلات.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
</context>
</TS>
