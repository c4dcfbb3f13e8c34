<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>No se puede guardar el archivo de calendario «%1».
%2</translation>
    </message>
    <message>
        <source>Cannot read the calendar file &quot;%1&quot;.
%2</source>
        <translation>No se puede leer el archivo de calendario «%1».
%2</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Correct the file in a text editor, or use Save to replace it with the settings the window shows now.</source>
        <translation>Corrija el archivo en un editor de texto o use «Guardar» para sustituirlo por los ajustes que muestra ahora la ventana.</translation>
    </message>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>Este archivo todavía no existe. Use «Guardar» para crearlo.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>Hay una carpeta con ese nombre donde debería estar el archivo. Cambie el nombre de la carpeta o elimínela y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>No tiene permiso para leer este archivo. Concédase permiso de lectura (o pídaselo a quien administra este equipo) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The file could not be opened. Check that its disk is still available, then try again.</source>
        <translation>No se pudo abrir el archivo. Compruebe que su disco sigue disponible y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The file could not be read to its end. Check that its disk is still available, then try again.</source>
        <translation>No se pudo leer el archivo hasta el final. Compruebe que su disco sigue disponible y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>El archivo está incompleto: termina antes de la línea %1.</translation>
    </message>
    <message>
        <source>The file is too large to be a calendar file: line %1 does not start within its first %2 bytes.</source>
        <translation>El archivo es demasiado grande para ser un archivo de calendario: la línea %1 no empieza dentro de sus primeros %2 bytes.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 (for %2) must say &quot;true&quot; or &quot;false&quot;.</source>
        <translation>El archivo está dañado: la línea %1 (para el %2) debe decir «true» o «false».</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 must hold the number of holidays, from 0 to %2.</source>
        <translation>El archivo está dañado: la línea %1 debe contener el número de festivos, de 0 a %2.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 does not hold a real date in the form month/day/year.</source>
        <translation>El archivo está dañado: la línea %1 no contiene una fecha real con la forma mes/día/año.</translation>
    </message>
    <message>
        <source>All seven days of the week are marked as weekend days; at least one must be a working day.</source>
        <translation>Los siete días de la semana están marcados como fin de semana; al menos uno debe ser laborable.</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then save again.</source>
        <translation>No puede escribir en la carpeta del programa y no se conoce ninguna carpeta para sus propios archivos (puede que falte la variable de entorno HOME). Inicie el programa desde su propia cuenta y vuelva a guardar.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then save again.</source>
        <translation>Hay una carpeta con ese nombre donde debería estar el archivo. Cambie el nombre de la carpeta o elimínela y vuelva a guardar.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then save again.</source>
        <translation>El archivo está protegido contra escritura y no se ha modificado. Quite la protección contra escritura y vuelva a guardar.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then save again.</source>
        <translation>No se pudo crear su carpeta «%1», así que no se guardó nada. Compruebe que puede crearla y que no hay ningún archivo en su lugar, y vuelva a guardar.</translation>
    </message>
    <message>
        <source>The file may now be incomplete; save again once the problem is solved.</source>
        <translation>Puede que el archivo esté ahora incompleto; vuelva a guardar cuando se haya resuelto el problema.</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>El archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>The file could not be created in the folder &quot;%1&quot;. Check that you may write to that folder and that its disk is available, then save again.</source>
        <translation>No se pudo crear el archivo en la carpeta «%1». Compruebe que puede escribir en esa carpeta y que su disco está disponible, y vuelva a guardar.</translation>
    </message>
    <message>
        <source>Not all of the settings could be written; the disk may be full. %1</source>
        <translation>No se pudieron escribir todos los ajustes; puede que el disco esté lleno. %1</translation>
    </message>
    <message>
        <source>The settings could not be stored on the disk; it may be full. %1</source>
        <translation>No se pudieron almacenar los ajustes en el disco; puede que esté lleno. %1</translation>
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
        <translation>Salir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <source>Month/Year</source>
        <translation>Mes/Año</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Vista del mes</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marcar como</translation>
    </message>
    <message>
        <source>Working Day</source>
        <translation>Día laborable</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <translation>Día no laborable</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <translation>Se muestra como día laborable</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>Se muestra como día no laborable</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <translation>Cálculo de laborables</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>Número de días laborables</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <translation>laborables</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>Fecha resultante</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <translation>No se pueden añadir más festivos.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
</TS>
