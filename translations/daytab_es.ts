<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CountWorkingDaysDialog</name>
    <message>
        <source>Count Working Days</source>
        <extracomment>Title of the dialog that counts the working days between two dates.</extracomment>
        <translation>Contar días laborables</translation>
    </message>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days in the dialog.</extracomment>
        <translation>Días laborables contados</translation>
    </message>
    <message>
        <source>C&amp;ount</source>
        <extracomment>Button of the dialog: counts the working days between the two dates.</extracomment>
        <translation>C&amp;ontar</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <extracomment>The first of the two dates to count between; &amp; marks the key (Alt+F).</extracomment>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <extracomment>The second of the two dates to count between; &amp; marks the key (Alt+T).</extracomment>
        <translation>&amp;Hasta:</translation>
    </message>
</context>
<context>
    <name>MonthViewAccessible</name>
    <message>
        <source>No date</source>
        <extracomment>What a screen reader says for an empty cell of the month view.</extracomment>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <source>non-working day</source>
        <extracomment>What a screen reader says after a weekday&apos;s name or a date: whether it is a working day. Lower case, as it follows the name.</extracomment>
        <translation>día no laborable</translation>
    </message>
    <message>
        <source>working day</source>
        <translation>día laborable</translation>
    </message>
    <message>
        <source>working day, other month</source>
        <translation>día laborable, otro mes</translation>
    </message>
    <message>
        <source>non-working day, other month</source>
        <translation>día no laborable, otro mes</translation>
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
        <translation>%1, hoy</translation>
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
        <translation>No es una fecha. Escriba una fecha como %1.</translation>
    </message>
    <message>
        <source>The number of working days must lie from %1 to %2.</source>
        <translation>El número de días laborables debe estar entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>daytab::CommandLine</name>
    <message>
        <source>Print the date N working days after each DATE, or after each date read from standard input, one a line, when no DATE is given.</source>
        <translation>Muestra la fecha que queda N días laborables después de cada DATE, o, si no se da ninguna DATE, después de cada fecha leída de la entrada estándar, una por línea.</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The name of --add&apos;s and --subtract&apos;s value in --help: a count of working days.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Print the number of working days after FROM up to and including TO (negative when TO lies before FROM).</source>
        <translation>Muestra el número de días laborables después de FROM hasta TO inclusive (negativo si TO es anterior a FROM).</translation>
    </message>
    <message>
        <source>Read the weekend days and holidays from FILE instead of the file the window&apos;s Read reads.</source>
        <translation>Lee los días de fin de semana y los festivos de FILE en lugar del archivo que lee «Cargar» en la ventana.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of an option&apos;s value in --help: a file&apos;s name.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Print dates in the locale&apos;s short form instead of YYYY-MM-DD.</source>
        <translation>Muestra las fechas en la forma corta de la configuración regional en lugar de YYYY-MM-DD.</translation>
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
        <translation>%1 no es una fecha; indíquela como YYYY-MM-DD o en la forma corta de su configuración regional, por ejemplo %2.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file.</source>
        <translation>--settings necesita el nombre de un archivo.</translation>
    </message>
    <message numerus="yes">
        <source>--count needs two dates, FROM and TO, not %Ln.</source>
        <translation>
            <numerusform>--count necesita dos fechas, FROM y TO, no %Ln.</numerusform>
            <numerusform>--count necesita dos fechas, FROM y TO, no %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>The count %1 is not a number from -32768 to 32767.</source>
        <translation>El valor %1 no es un número entre -32768 y 32767.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and no holidays.</source>
        <translation>No hay archivo de configuración %1; se cuenta con sábado y domingo libres y sin festivos.</translation>
    </message>
    <message>
        <source>Cannot write the answers to standard output.</source>
        <translation>No se pueden escribir las respuestas en la salida estándar.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>A line of standard input, by its number, and what is wrong with it.</extracomment>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>Add the holidays of the iCalendar file FILE to the settings file, as the window&apos;s Save writes it.</source>
        <translation>Añade los festivos del archivo iCalendar FILE al archivo de configuración, tal como lo escribe «Guardar» en la ventana.</translation>
    </message>
    <message>
        <source>A-B</source>
        <extracomment>The name of --years&apos; value in --help: two years, the first and the last.</extracomment>
        <translation>A-B</translation>
    </message>
    <message>
        <source>Write the holidays of the settings file to the iCalendar file FILE.</source>
        <translation>Escribe los festivos del archivo de configuración en el archivo iCalendar FILE.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off and no holidays.</source>
        <translation>No hay archivo de configuración %1; se empieza con sábado y domingo libres y sin festivos.</translation>
    </message>
    <message>
        <source>Print the date N working days before each DATE, or before each date read from standard input, one a line, when no DATE is given.</source>
        <translation>Muestra la fecha que queda N días laborables antes de cada DATE, o, si no se da ninguna DATE, antes de cada fecha leída de la entrada estándar, una por línea.</translation>
    </message>
    <message>
        <source>The start dates for --add and --subtract, or FROM and TO for --count.</source>
        <translation>Las fechas de inicio para --add y --subtract, o FROM y TO para --count.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 se ha indicado más de una vez.</translation>
    </message>
    <message>
        <source>%1 needs the name of one file.</source>
        <translation>%1 necesita el nombre de un archivo.</translation>
    </message>
    <message>
        <source>%1 takes no dates: %2.</source>
        <translation>%1 no admite fechas: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together. Only one of %3 can be given.</source>
        <translation>%1 y %2 no pueden usarse juntas. Solo puede darse una de las opciones %3.</translation>
    </message>
    <message>
        <source>%1 belongs to no option. Give --add N or --count FROM TO before the dates, or --import FILE or --export FILE.</source>
        <translation>%1 no pertenece a ninguna opción. Indique --add N o --count FROM TO antes de las fechas, o --import FILE o --export FILE.</translation>
    </message>
    <message>
        <source>%1 is no option. A date that starts with &quot;-&quot; must follow &quot;--&quot;, as in: %2 --add 5 -- %3</source>
        <translation>%1 no es una opción. Una fecha que empieza por «-» debe ir después de «--», así: %2 --add 5 -- %3</translation>
    </message>
    <message>
        <source>line %1 is too long: a line may hold at most %2 bytes.</source>
        <translation>la línea %1 es demasiado larga: una línea puede tener como mucho %2 bytes.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --add counts forward, from the first working day on or after each date. To count back, use --subtract.</source>
        <translation>La cantidad %1 se toma como 0: --add cuenta hacia delante, desde el primer día laborable que coincida con cada fecha o la siga. Para contar hacia atrás, use --subtract.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --subtract counts back, from the last working day on or before each date. To count forward, use --add.</source>
        <translation>La cantidad %1 se toma como 0: --subtract cuenta hacia atrás, desde el último día laborable que coincida con cada fecha o la preceda. Para contar hacia delante, use --add.</translation>
    </message>
    <message>
        <source>The date that lies N working days after each DATE, one a line.  A DATE on a weekend day or a holiday counts from the first working day after it; a count of 0 or less answers with that working day.  N is read as the window&apos;s count box reads it (the number at its start, a fraction cut off) and must lie from -32768 to 32767.</source>
        <translation>La fecha que queda N días laborables después de cada DATE, una por línea.  Una DATE en fin de semana o festivo cuenta desde el primer día laborable posterior; una cantidad de 0 o menos da ese día laborable.  N se lee como lo lee la casilla de cantidad de la ventana (el número de su principio, sin la parte decimal) y debe estar entre -32768 y 32767.</translation>
    </message>
    <message>
        <source>The date that lies N working days before each DATE, the mirror of --add: a DATE on a weekend day or a holiday counts from the last working day before it.</source>
        <translation>La fecha N días laborables antes de cada DATE, lo inverso de --add: una DATE en fin de semana o festivo cuenta desde el último día laborable anterior.</translation>
    </message>
    <message>
        <source>Writes the holidays as an iCalendar file, one whole-day event each.</source>
        <translation>Escribe los festivos como archivo iCalendar, un evento de día completo por cada uno.</translation>
    </message>
    <message>
        <source>The number of working days after FROM up to and including TO; FROM itself is never counted.  Spreadsheet NETWORKDAYS counts FROM as well, and numpy&apos;s busday_count counts FROM but not TO, so their numbers can differ from this one by one.</source>
        <translation>El número de días laborables después de FROM hasta TO inclusive; FROM nunca se cuenta.  DIAS.LAB de las hojas de cálculo también cuenta FROM, y busday_count de numpy cuenta FROM pero no TO, así que sus números pueden diferir de este en uno.</translation>
    </message>
    <message>
        <source>Answers the working-day calculator in the terminal, with the weekend days and holidays of the settings file.</source>
        <translation>Responde en el terminal a la pregunta del cálculo de días laborables, con los días de fin de semana y los festivos del archivo de configuración.</translation>
    </message>
    <message>
        <source>Dates are read as YYYY-MM-DD or in any form the window&apos;s start box reads in your locale.</source>
        <translation>Las fechas se leen como YYYY-MM-DD o en cualquier forma que la casilla de inicio de la ventana lea en su configuración regional.</translation>
    </message>
    <message>
        <source>A date that starts with &quot;-&quot; goes after &quot;--&quot;.</source>
        <translation>Una fecha que empieza por «-» va después de «--».</translation>
    </message>
    <message>
        <source>Without DATE, --add and --subtract read the dates from standard input and write one line for each line read: the answer, or an empty line when there is none, with the reason and the line&apos;s number on standard error.</source>
        <translation>Sin DATE, --add y --subtract leen las fechas de la entrada estándar y escriben una línea por cada línea leída: la respuesta, o una línea vacía cuando no la hay, con el motivo y el número de línea en la salida de error estándar.</translation>
    </message>
    <message>
        <source>Without --settings the program reads the file the window&apos;s Read reads; when there is none it counts with Saturday and Sunday off and no holidays, and says so on standard error.</source>
        <translation>Sin --settings, el programa lee el archivo que lee «Cargar» en la ventana; si no hay ninguno, cuenta con sábado y domingo libres y sin festivos, y lo indica en la salida de error estándar.</translation>
    </message>
    <message>
        <source>Without options the program opens its window; given only the name of an .ics file, it opens the window and imports the file&apos;s holidays there.</source>
        <translation>Sin opciones, el programa abre su ventana; con solo el nombre de un archivo .ics, abre la ventana e importa allí los festivos del archivo.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every question was answered, 1 when the settings file cannot be read or a line of standard input got no answer, 2 for a wrong use of the options.</source>
        <translation>Estado de salida: 0 si se respondieron todas las preguntas, 1 si no se puede leer el archivo de configuración o una línea de la entrada estándar no obtuvo respuesta, 2 si las opciones se usaron mal.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie before %2.</source>
        <translation>%1 no tiene respuesta: caería antes del %2.</translation>
    </message>
    <message>
        <source>Adds the holidays of an iCalendar file to the settings file, all of them or none, and says how many were added, already listed or skipped.  Only the days in the years A to B count, or in this year and the next, of single events and repeating ones alike; the days outside are counted apart.  --years all takes every year the file&apos;s dates reach, a repeating event without an end up to 2050.  Properties that carry no dates and cannot be read (such as an empty DESCRIPTION) are left out and counted; a damaged date refuses the file and names its line.</source>
        <translation>Añade los festivos de un archivo iCalendar al archivo de configuración, todos o ninguno, e indica cuántos se añadieron, ya estaban en la lista o se omitieron.  Solo cuentan los días de los años A a B, o de este año y el siguiente, tanto de los eventos únicos como de los periódicos; los días fuera se cuentan aparte.  --years all toma todos los años que alcanzan las fechas del archivo, y un evento periódico sin fin hasta 2050.  Las propiedades sin fechas que no se pueden leer (como una DESCRIPTION vacía) se omiten y se cuentan; una fecha dañada hace rechazar el archivo e indica su línea.</translation>
    </message>
    <message>
        <source>The years %1 are in the wrong order: give the first year first, as in %2-%3.</source>
        <translation>Los años %1 están en el orden equivocado: indique primero el primer año, así: %2-%3.</translation>
    </message>
    <message>
        <source>It has no entry %1: it is not this program&apos;s window library.</source>
        <translation>No tiene el punto de entrada %1: no es la biblioteca de ventana de este programa.</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 could not be loaded.
%2</source>
        <translation>No se puede abrir la ventana: no se pudo cargar su biblioteca %1.
%2</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 is missing. It was looked for as %2. Install the program again, or copy the library beside the program.</source>
        <translation>No se puede abrir la ventana: falta su biblioteca %1. Se buscó como %2. Vuelva a instalar el programa o copie la biblioteca junto al programa.</translation>
    </message>
    <message>
        <source>%1 lies outside the calendar, which runs from %2 to %3.</source>
        <translation>%1 está fuera del calendario, que va del %2 al %3.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie after %2.</source>
        <translation>%1 no tiene respuesta: caería después del %2.</translation>
    </message>
    <message>
        <source>Count the public holidays of the region CODE (such as DE-BY) instead of the settings file&apos;s region; none counts none.</source>
        <translation>Cuenta los días festivos de la región CODE (por ejemplo DE-BY) en lugar de los de la región del archivo de configuración; none no cuenta ninguno.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Write the region CODE into the settings file, as the window&apos;s Save writes it; none removes it.</source>
        <translation>Escribe la región CODE en el archivo de configuración, tal como lo hace «Guardar» en la ventana; none la quita.</translation>
    </message>
    <message>
        <source>List the regions whose public holidays are built in: the code, the name and the years with data.</source>
        <translation>Lista las regiones cuyos días festivos vienen incluidos: el código, el nombre y los años con datos.</translation>
    </message>
    <message>
        <source>--region does not go with %1.</source>
        <translation>--region no se puede usar con %1.</translation>
    </message>
    <message>
        <source>There are no public holidays for the region %1; give a code that --regions lists, such as DE-BY, or none.</source>
        <translation>No hay días festivos para la región %1; indique un código de los que lista --regions, como DE-BY, o none.</translation>
    </message>
    <message>
        <source>%1 is not a date: %2 is a %3, not a %4.</source>
        <translation>%1 no es una fecha: el %2 es %3, no %4.</translation>
    </message>
    <message>
        <source>Remove the holidays before DATE from the settings file, as the window&apos;s Save writes it, and say how many were removed.</source>
        <translation>Quita del archivo de configuración los festivos anteriores a DATE, tal como lo escribe «Guardar» en la ventana, e indica cuántos se han quitado.</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Removes every holiday before DATE, saves the settings file and says how many were removed.</source>
        <translation>Quita todos los festivos anteriores a DATE, guarda el archivo de configuración e indica cuántos se han quitado.</translation>
    </message>
    <message>
        <source>--import names each date it adds after the SUMMARY of its events (a date already listed keeps its own name) and then lists the dates added as --list does; --export writes each holiday&apos;s name as its event&apos;s SUMMARY.</source>
        <translation>--import nombra cada fecha que añade según el SUMMARY de sus eventos (una fecha que ya está en la lista conserva su propio nombre) y después enumera las fechas añadidas como --list; --export escribe el nombre de cada festivo como SUMMARY de su evento.</translation>
    </message>
    <message>
        <source>Nothing to do: give --add N or --count FROM TO, --import FILE or --export FILE, --list or --remove-before DATE.</source>
        <translation>Nada que hacer: indique --add N o --count FROM TO, --import FILE o --export FILE, --list o --remove-before DATE.</translation>
    </message>
    <message>
        <source>Holidays removed: %1, still listed: %2</source>
        <translation>Festivos quitados: %1, aún en la lista: %2</translation>
    </message>
    <message>
        <source>Print the holidays of the settings file, one a line: the date as YYYY-MM-DD, a tab, the weekday in English, a tab and the name; then the working days, each with a fourth field &quot;working&quot;.</source>
        <translation>Muestra los festivos del archivo de configuración, uno por línea: la fecha como AAAA-MM-DD, un tabulador, el día de la semana en inglés, un tabulador y el nombre; después, los días laborables, cada uno con un cuarto campo «working».</translation>
    </message>
    <message>
        <source>Make DATE a working day in the settings file, as the window&apos;s Working Day does: a weekend date or a public holiday becomes a working date.</source>
        <translation>Convierte FECHA en día laborable en el archivo de configuración, como hace «Día laborable» en la ventana: un día de fin de semana o un festivo pasa a ser día laborable.</translation>
    </message>
    <message>
        <source>Make DATE a non-working day in the settings file, as the window&apos;s Non-Working Day does: a working date is taken off its list.</source>
        <translation>Convierte FECHA en día no laborable en el archivo de configuración, como hace «Día no laborable» en la ventana: un día laborable se quita de su lista.</translation>
    </message>
    <message>
        <source>Prints the holidays, one a line: YYYY-MM-DD, a tab, the weekday in English, a tab and the holiday&apos;s name (empty when it has none).  Prints nothing when there are none.  The working days (weekend dates and public holidays that are worked) follow on lines of their own with a fourth field, &quot;working&quot;: 2026-02-14, Saturday, the name (&quot;Make-up day (CN)&quot; for a region&apos;s, empty for your own) and &quot;working&quot;, separated by tabs.</source>
        <translation>Muestra los festivos, uno por línea: AAAA-MM-DD, un tabulador, el día de la semana en inglés, un tabulador y el nombre del festivo (vacío si no tiene).  No muestra nada si no hay ninguno.  Los días laborables (días de fin de semana y festivos que se trabajan) siguen en líneas propias con un cuarto campo, «working»: 2026-02-14, Saturday, el nombre («Make-up day (CN)» para los de la región, vacío para los suyos) y «working», separados por tabuladores.</translation>
    </message>
    <message>
        <source>--work makes DATE a working day, as the window&apos;s Working Day does: a weekend date or a public holiday of the region becomes a working date, which --add, --subtract and --count then count; a holiday on DATE is taken off the list.  --no-work undoes it, as Non-Working Day does: a working date is taken off its list, and any other working day becomes a holiday.  Both save the settings file and say what DATE now is.</source>
        <translation>--work convierte FECHA en día laborable, como «Día laborable» en la ventana: un día de fin de semana o un festivo de la región pasa a ser día laborable, que --add, --subtract y --count cuentan entonces; un festivo en FECHA se quita de la lista.  --no-work lo deshace, como «Día no laborable»: un día laborable se quita de su lista, y cualquier otro día laborable pasa a ser festivo.  Ambos guardan el archivo de configuración e indican qué es FECHA ahora.</translation>
    </message>
    <message>
        <source>Cannot add more working days: the list holds %1 already. Remove some with --no-work first.</source>
        <translation>No se pueden añadir más días laborables: la lista ya contiene %1. Quite algunos antes con --no-work.</translation>
    </message>
    <message>
        <source>Cannot add more holidays: the list holds %1 already. Remove some with --remove-before first.</source>
        <translation>No se pueden añadir más festivos: la lista ya contiene %1. Quite algunos antes con --remove-before.</translation>
    </message>
    <message>
        <source>%1 is a working day.</source>
        <translation>%1 es un día laborable.</translation>
    </message>
    <message>
        <source>%1 is a non-working day.</source>
        <translation>%1 es un día no laborable.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s bank holidays too.</source>
        <translation>Con --region o --set-region: contar también los días festivos bancarios de la región.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s optional days off too.</source>
        <translation>Con --region o --set-region: contar también los días libres opcionales de la región.</translation>
    </message>
    <message>
        <source>With a region, --add, --subtract and --count count its public holidays too, and warn when an answer lies outside the years with data or in years whose holidays are only estimated.  --list and --export give its public holidays after the list, in the years A to B or in this year and the next, each name followed by the code in brackets.  --bank-holidays and --optional-days count its bank holidays and optional days off too.</source>
        <translation>Con una región, --add, --subtract y --count cuentan también sus días festivos y avisan cuando una respuesta cae fuera de los años con datos o en años cuyos festivos solo son estimados.  --list y --export dan sus días festivos después de la lista, en los años A a B o en este año y el siguiente, cada nombre seguido del código entre paréntesis.  --bank-holidays y --optional-days cuentan también sus festivos bancarios y sus días libres opcionales.</translation>
    </message>
    <message>
        <source>Lists the regions whose public holidays are built in, from date-holidays and chinese-days: the ISO code, the name and the years with data, one a line, and for a region whose later years are estimated, the last year with official data.</source>
        <translation>Lista las regiones cuyos días festivos vienen incluidos, tomados de date-holidays y chinese-days: el código ISO, el nombre y los años con datos, una por línea, y para una región cuyos últimos años son estimados, el último año con datos oficiales.</translation>
    </message>
    <message>
        <source>Writes the region into the settings file: its public holidays then count as non-working days, as a region chosen in the window does; with --bank-holidays or --optional-days, those days too.  --set-region none removes it.  --region CODE uses a region for one run, in place of the file&apos;s.</source>
        <translation>Escribe la región en el archivo de configuración: sus días festivos cuentan entonces como días no laborables, igual que con una región elegida en la ventana; con --bank-holidays o --optional-days, también esos días.  --set-region none la quita.  --region CODE usa una región solo en esa llamada, en lugar de la del archivo.</translation>
    </message>
    <message>
        <source>%1 goes with --region or --set-region.</source>
        <translation>%1 va con --region o --set-region.</translation>
    </message>
    <message>
        <source>%1 needs a region, not none.</source>
        <translation>%1 necesita una región, no none.</translation>
    </message>
    <message>
        <source>With --import: take the dates of the years A to B instead of this year and the next; a single year A takes that year alone; &quot;all&quot; takes every year the file&apos;s dates reach.</source>
        <translation>Con --import: toma las fechas de los años A a B en lugar de este año y el siguiente; un solo año A toma solo ese año; «all» toma todos los años que alcanzan las fechas del archivo.</translation>
    </message>
    <message>
        <source>There is no calendar file &quot;%1&quot;.</source>
        <translation>No existe el archivo de calendario «%1».</translation>
    </message>
    <message>
        <source>The calendar file &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer el archivo de calendario «%1».</translation>
    </message>
    <message>
        <source>The years %1 are neither one year nor two years from 1 to 9999, such as 2027 or 2027-2028.</source>
        <translation>%1 no es ni un año ni dos años entre 1 y 9999, como 2027 o 2027-2028.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>No hay archivo de configuración %1; se cuenta con sábado y domingo libres y los festivos oficiales de %2.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off, an empty holiday list and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>No hay archivo de configuración %1; se empieza con sábado y domingo libres, una lista de festivos vacía y los festivos oficiales de %2.</translation>
    </message>
    <message>
        <source>Subscribe to the calendar published at URL (https://, http:// or webcal://): fetch it, keep its days in the settings file and count them besides the holiday list.</source>
        <translation>Suscribirse al calendario publicado en URL (https://, http:// o webcal://): obtenerlo, guardar sus días en el archivo de configuración y contarlos además de la lista de festivos.</translation>
    </message>
    <message>
        <source>URL</source>
        <extracomment>The name of an option&apos;s value in --help: a web address.</extracomment>
        <translation>URL</translation>
    </message>
    <message>
        <source>List the subscribed calendars: the address, the name, the days kept, the last good fetch and the next one due.</source>
        <translation>Listar los calendarios suscritos: la dirección, el nombre, los días guardados, la última obtención correcta y la próxima prevista.</translation>
    </message>
    <message>
        <source>Fetch every subscribed calendar now and keep the new copies.</source>
        <translation>Obtener ahora cada calendario suscrito y guardar las copias nuevas.</translation>
    </message>
    <message>
        <source>End the subscription to the calendar at URL.</source>
        <translation>Cancelar la suscripción al calendario en URL.</translation>
    </message>
    <message>
        <source>Subscribes to a calendar that is published at an address, as companies, schools and governments publish their closing days: fetches it, says what it gives as --import does, and keeps the last good copy of its days in the settings file, apart from the holiday list.  Its days count as non-working days, in this year and the next at each fetch unless --years fixes the years.  --refresh fetches every subscription again (asking the server only for a changed copy); a fetch that fails or gives a broken calendar keeps the last good copy and says so.  --subscriptions lists them, --unsubscribe URL ends one.  --add, --subtract, --count and --list use the last good copies and never wait for the network.</source>
        <translation>Se suscribe a un calendario publicado en una dirección, como las empresas, escuelas y administraciones publican sus días de cierre: lo obtiene, dice lo que aporta como hace --import y guarda la última copia buena de sus días en el archivo de configuración, aparte de la lista de festivos.  Sus días cuentan como no laborables, en este año y el siguiente en cada obtención, salvo que --years fije los años.  --refresh vuelve a obtener cada suscripción (pidiendo al servidor solo una copia modificada); una obtención que falla o da un calendario dañado conserva la última copia buena y lo indica.  --subscriptions las lista, --unsubscribe URL cancela una.  --add, --subtract, --count y --list usan las últimas copias buenas y nunca esperan a la red.</translation>
    </message>
    <message>
        <source>--years goes with --import, --export, --list and --subscribe only.</source>
        <translation>--years solo va con --import, --export, --list y --subscribe.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar at %1.</source>
        <translation>Suscrito al calendario en %1.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar %1 at %2.</source>
        <translation>Suscrito al calendario %1 en %2.</translation>
    </message>
    <message>
        <source>Days: %1 (%2)</source>
        <translation>Días: %1 (%2)</translation>
    </message>
    <message>
        <source>On your holiday list already: %1, on weekend days: %2</source>
        <translation>Ya en su lista de festivos: %1, en días de fin de semana: %2</translation>
    </message>
    <message>
        <source>They count besides your holiday list and take none of its room.</source>
        <translation>Cuentan además de su lista de festivos y no ocupan espacio en ella.</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 no es una dirección de calendario: indique una que empiece por https://, http:// o webcal://.</translation>
    </message>
    <message>
        <source>There are %1 subscriptions already, as many as the settings file keeps. Remove one with --unsubscribe first.</source>
        <translation>Ya hay %1 suscripciones, tantas como guarda el archivo de configuración. Quite primero una con --unsubscribe.</translation>
    </message>
    <message>
        <source>There are no subscriptions to refresh.</source>
        <translation>No hay suscripciones que actualizar.</translation>
    </message>
    <message>
        <source>There is no subscription to %1.</source>
        <translation>No hay ninguna suscripción a %1.</translation>
    </message>
    <message>
        <source>The subscription to %1 was removed.</source>
        <translation>Se quitó la suscripción a %1.</translation>
    </message>
    <message>
        <source>warning: there is no keyring to keep the password in: it is asked for again at each fetch.</source>
        <translation>aviso: no hay ningún llavero donde guardar la contraseña; se volverá a pedir en cada descarga.</translation>
    </message>
    <message>
        <source>Give the command on a terminal to type them; the password is then kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>Ejecute la orden en un terminal para escribirlos; la contraseña se guarda entonces en el llavero del escritorio, nunca en el archivo de configuración.</translation>
    </message>
    <message>
        <source>The calendar at %1 asks for a user name and password.</source>
        <translation>El calendario de %1 pide un nombre de usuario y una contraseña.</translation>
    </message>
    <message>
        <source>User name: </source>
        <extracomment>Asked on the terminal; the user name offered is in brackets, taken by pressing Enter.</extracomment>
        <translation>Nombre de usuario: </translation>
    </message>
    <message>
        <source>User name [%1]: </source>
        <translation>Nombre de usuario [%1]: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Contraseña: </translation>
    </message>
    <message>
        <source>warning: public holidays of %1 are known for %2–%3 only; days outside those years are counted without them.</source>
        <extracomment>%1 a region&apos;s code, %2–%3 the years of its data.</extracomment>
        <translation>aviso: los festivos oficiales de %1 solo se conocen para %2–%3; los días fuera de esos años se cuentan sin ellos.</translation>
    </message>
    <message>
        <source>warning: the public holidays of %1 after %2 are estimated, as the official list for those years is not published yet; they are counted as the rules give them.</source>
        <extracomment>%1 a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>aviso: los festivos oficiales de %1 después de %2 son estimados, porque la lista oficial de esos años aún no se ha publicado; se cuentan tal como los dan las reglas.</translation>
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
        <translation>Salir</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: writes the weekend days and holidays to the settings file. Short: the button is about 57 pixels wide.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: loads the weekend days and holidays from the settings file, in place of those the window shows. Short: the button is about 57 pixels wide.</extracomment>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Previous year</source>
        <extracomment>What a screen reader says for the buttons &quot;&lt;&lt;&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; and &quot;&gt;&gt;&quot;.</extracomment>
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
        <extracomment>Stands in the month title only until the first month is shown.</extracomment>
        <translation>Mes/Año</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Vista del mes</translation>
    </message>
    <message>
        <source>Make</source>
        <extracomment>Caption of the frame that holds the two choices &quot;Working Day&quot; and &quot;Non-Working Day&quot;: a click on one makes the selected day or weekday that (as in &quot;Make it a working day&quot;). One short word or two.</extracomment>
        <translation>Marcar como</translation>
    </message>
    <message>
        <source>Working Day</source>
        <extracomment>A choice that makes the selected date, or every such weekday, a working day. At most about 89 pixels wide.</extracomment>
        <translation>Día laborable</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <extracomment>A choice that makes the selected date a holiday, or every such weekday a weekend day. At most about 89 pixels wide.</extracomment>
        <translation>Día no laborable</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <extracomment>What a screen reader says for the arrow that marks the status of the selection.</extracomment>
        <translation>Se muestra como día laborable</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>Se muestra como día no laborable</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <extracomment>Caption of the frame of the calculator: a start date plus a number of working days gives the resulting date. At most about 110 pixels.</extracomment>
        <translation>Cálculo de laborables</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>Between the start date above it and the number of working days below it: the start date plus that many working days. About 41 pixels.</extracomment>
        <translation>más</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>Número de días laborables</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <extracomment>Stands after the box with the number of working days, as the unit of that number (&quot;5 working days&quot;). About 57 pixels.</extracomment>
        <translation>laborables</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>Fecha resultante</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <extracomment>The holiday list is full (it holds at most 100 dates).</extracomment>
        <translation>No se pueden añadir más festivos.</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Title of the box that says the list of working dates is full.
----------
Title of the box that says the holiday list is full.</extracomment>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <extracomment>The key of the choice &quot;Working Day&quot;: Alt and a letter of its translated caption, not one of the other choice&apos;s key. Where the caption has no letter the keyboard types (Japanese, Chinese), the caption shows the letter in brackets, as in &quot;営業日(W)&quot;.</extracomment>
        <translation>Alt+L</translation>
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
        <translation>Estado actual de la selección</translation>
    </message>
    <message>
        <source>Cannot Add More Working Days</source>
        <extracomment>The list of working dates is full (it holds at most 100 dates).</extracomment>
        <translation>No se pueden añadir más días laborables.</translation>
    </message>
    <message>
        <source>Mark Every %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a working day: &quot;Mark Every Saturday Working&quot;.</extracomment>
        <translation>Marcar cada %1 como laborable</translation>
    </message>
    <message>
        <source>Mark Every %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a weekend day: &quot;Mark Every Saturday Non-Working&quot;.</extracomment>
        <translation>Marcar cada %1 como no laborable</translation>
    </message>
    <message>
        <source>Mark %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a working day: &quot;Mark 14/02/2026 Working&quot;.</extracomment>
        <translation>Marcar el %1 como laborable</translation>
    </message>
    <message>
        <source>Mark %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a non-working day: &quot;Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Marcar el %1 como no laborable</translation>
    </message>
    <message>
        <source>Holiday List…</source>
        <translation>Lista de días no laborables…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::FileQuestions</name>
    <message>
        <source>%1 holds 1 holiday and a weekend that this window has not read.</source>
        <translation>%1 contiene 1 festivo y días de fin de semana que esta ventana no ha cargado.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays and a weekend that this window has not read.</source>
        <translation>
            <numerusform>%1 contiene %Ln festivo y días de fin de semana que esta ventana no ha cargado.</numerusform>
            <numerusform>%1 contiene %Ln festivos y días de fin de semana que esta ventana no ha cargado.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds 1 holiday that this window has not read.</source>
        <translation>%1 contiene 1 festivo que esta ventana no ha cargado.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays that this window has not read.</source>
        <translation>
            <numerusform>%1 contiene %Ln festivo que esta ventana no ha cargado.</numerusform>
            <numerusform>%1 contiene %Ln festivos que esta ventana no ha cargado.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds a weekend that this window has not read.</source>
        <translation>%1 contiene días de fin de semana que esta ventana no ha cargado.</translation>
    </message>
    <message>
        <source>%1 gives 1 holiday another name than this window does.</source>
        <translation>%1 da a 1 festivo otro nombre que esta ventana.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %Ln holidays other names than this window does.</source>
        <translation>
            <numerusform>%1 da a %Ln festivo otro nombre que esta ventana.</numerusform>
            <numerusform>%1 da a %Ln festivos otros nombres que esta ventana.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no region, unlike this window.</source>
        <translation>%1 no contiene ninguna región, a diferencia de esta ventana.</translation>
    </message>
    <message>
        <source>%1 holds the region %2, which this window has not read.</source>
        <translation>%1 contiene la región %2, que esta ventana no ha cargado.</translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the holidays that this window shows.</source>
        <translation>
            <numerusform>%1 ya no contiene %Ln de los festivos que muestra esta ventana.</numerusform>
            <numerusform>%1 ya no contiene %Ln de los festivos que muestra esta ventana.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed since this window last read or saved it.</source>
        <translation>%1 ha cambiado desde la última vez que esta ventana lo cargó o lo guardó.</translation>
    </message>
    <message>
        <source>Merge and Save keeps the changes of both. Replace writes only what this window shows.</source>
        <translation>«Combinar y guardar» conserva los cambios de ambos. «Reemplazar» escribe solo lo que muestra esta ventana.</translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln holidays, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>No se pueden combinar: juntos tendrían %Ln festivo, más de los %1 que caben en la lista. «Reemplazar» escribe solo lo que muestra esta ventana.</numerusform>
            <numerusform>No se pueden combinar: juntos tendrían %Ln festivos, más de los %1 que caben en la lista. «Reemplazar» escribe solo lo que muestra esta ventana.</numerusform>
        </translation>
    </message>
    <message>
        <source>The two cannot be merged: together they would make all seven days of the week weekend days. Replace writes only what this window shows.</source>
        <translation>No se pueden combinar: juntos harían de los siete días de la semana días de fin de semana. «Reemplazar» escribe solo lo que muestra esta ventana.</translation>
    </message>
    <message>
        <source>Replace writes the settings this window shows in its place. Cancel leaves the file as it is.</source>
        <translation>«Reemplazar» escribe en su lugar la configuración que muestra esta ventana. «Cancelar» deja el archivo como está.</translation>
    </message>
    <message>
        <source>Merge and Save</source>
        <extracomment>Button: writes the window&apos;s changes and the file&apos;s together into the file.</extracomment>
        <translation>Combinar y guardar</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button: writes what the window shows over the file, dropping the file&apos;s changes.</extracomment>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and read the file?</source>
        <translation>¿Descartar los cambios sin guardar y cargar el archivo?</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and loads the settings file, as the window&apos;s &quot;Read&quot; button does; use the same word as that button.</extracomment>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>The weekend days or holidays have changed since they were last saved or read. Save them before the program ends?</source>
        <translation>Los días de fin de semana o los festivos han cambiado desde la última vez que se guardaron o cargaron. ¿Guardarlos antes de salir?</translation>
    </message>
    <message>
        <source>%1 holds 1 working day that this window has not read.</source>
        <translation>%1 contiene 1 día laborable que esta ventana no ha cargado.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln working days that this window has not read.</source>
        <translation>
            <numerusform>%1 contiene %Ln día laborable que esta ventana no ha cargado.</numerusform>
            <numerusform>%1 contiene %Ln días laborables que esta ventana no ha cargado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the working days that this window shows.</source>
        <translation>
            <numerusform>%1 ya no contiene %Ln de los días laborables que muestra esta ventana.</numerusform>
            <numerusform>%1 ya no contiene %Ln de los días laborables que muestra esta ventana.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln working days, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>No se pueden combinar: juntos sumarían %Ln día laborable, más de los %1 que admite la lista. Reemplazar escribe solo lo que muestra esta ventana.</numerusform>
            <numerusform>No se pueden combinar: juntos sumarían %Ln días laborables, más de los %1 que admite la lista. Reemplazar escribe solo lo que muestra esta ventana.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was saved. Create that file again, or remove the link so that Save writes a file of its own in its place, then save again.</source>
        <translation>No se ha guardado nada. Vuelva a crear ese archivo, o elimine el enlace para que Guardar escriba un archivo propio en su lugar, y guarde de nuevo.</translation>
    </message>
    <message>
        <source>%1 holds subscribed calendars, or copies of them, that this window has not read.</source>
        <translation>%1 contiene calendarios suscritos, o copias de ellos, que esta ventana no ha leído.</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and open %1?</source>
        <extracomment>%1 the settings file to open.</extracomment>
        <translation>¿Descartar los cambios sin guardar y abrir %1?</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and opens another settings file, as &quot;Open Settings File…&quot; in the month view&apos;s menu does.</extracomment>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendar</name>
    <message>
        <source>(without a name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Skipped, events with times of day (meetings): %1</source>
        <translation>Omitidos, eventos con hora (reuniones): %1</translation>
    </message>
    <message>
        <source>Skipped, cancelled events: %1</source>
        <translation>Omitidos, eventos cancelados: %1</translation>
    </message>
    <message>
        <source>Skipped, events without a date: %1</source>
        <translation>Omitidos, eventos sin fecha: %1</translation>
    </message>
    <message>
        <source>Skipped, dates before the year 1 or after the year 9999: %1</source>
        <translation>Omitidas, fechas anteriores al año 1 o posteriores al año 9999: %1</translation>
    </message>
    <message>
        <source>Cannot import holidays from the calendar file &quot;%1&quot;.
%2</source>
        <translation>No se pueden importar festivos del archivo de calendario «%1».
%2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, too large for a calendar of holidays. Export fewer years from the calendar program, then import that file.</source>
        <translation>El archivo supera los %1 MB, demasiado para un calendario de festivos. Exporte menos años desde el programa de calendario e importe ese archivo.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it holds no calendar that can be read. Choose an .ics file exported by a calendar program.</source>
        <translation>El archivo no es un archivo iCalendar: no contiene ningún calendario legible. Elija un archivo .ics exportado por un programa de calendario.</translation>
    </message>
    <message>
        <source>The file&apos;s parts lie inside one another more deeply than in any calendar, so it is not read. Choose an .ics file exported by a calendar program.</source>
        <translation>Las partes del archivo están anidadas a más profundidad que en cualquier calendario, así que no se lee. Elija un archivo .ics exportado por un programa de calendario.</translation>
    </message>
    <message>
        <source>The calendar in the file holds no events, so there are no dates to import.</source>
        <translation>El calendario del archivo no contiene eventos, así que no hay fechas que importar.</translation>
    </message>
    <message>
        <source>Holidays added: %1</source>
        <translation>Festivos añadidos: %1</translation>
    </message>
    <message>
        <source>Already listed: %1</source>
        <translation>Ya en la lista: %1</translation>
    </message>
    <message>
        <source>Holidays imported from the calendar file &quot;%1&quot;.
%2</source>
        <translation>Festivos importados del archivo de calendario «%1».
%2</translation>
    </message>
    <message>
        <source>Non-working day</source>
        <translation>Día no laborable</translation>
    </message>
    <message>
        <source>Cannot export the holidays to the calendar file &quot;%1&quot;.
%2</source>
        <translation>No se pueden exportar los festivos al archivo de calendario «%1».
%2</translation>
    </message>
    <message>
        <source>Skipped, events that end before they start: %1</source>
        <translation>Omitidos, eventos que terminan antes de empezar: %1</translation>
    </message>
    <message>
        <source>Skipped, events with a negative length (DURATION): %1</source>
        <translation>Omitidos, eventos con duración negativa (DURATION): %1</translation>
    </message>
    <message>
        <source>Skipped, events and other parts after the end of the calendar (END:VCALENDAR): %1</source>
        <translation>Omitidos, eventos y otras partes tras el final del calendario (END:VCALENDAR): %1</translation>
    </message>
    <message>
        <source>Skipped, dates outside %1: %2</source>
        <translation>Omitidas, fechas fuera de %1: %2</translation>
    </message>
    <message>
        <source>Properties that could not be read, ignored: %1</source>
        <translation>Propiedades que no se pudieron leer, omitidas: %1</translation>
    </message>
    <message>
        <source>Events that repeat without an end were counted up to %1.</source>
        <translation>Los eventos periódicos sin fin se contaron hasta %1.</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 en la línea %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>The reading of the file was stopped.</source>
        <translation>Se detuvo la lectura del archivo.</translation>
    </message>
    <message>
        <source>Part of the event &quot;%1&quot; cannot be read%2, so its dates are not certain. Correct the file or export it again.</source>
        <translation>Una parte del evento «%1» no se puede leer%2, así que sus fechas no son seguras. Corrija el archivo o expórtelo de nuevo.</translation>
    </message>
    <message>
        <source>Part of the time zone &quot;%1&quot; cannot be read%2, so the dates of its events are not certain. Correct the file or export it again.</source>
        <translation>Una parte de la zona horaria «%1» no se puede leer%2, así que las fechas de sus eventos no son seguras. Corrija el archivo o expórtelo de nuevo.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; names a day or time that does not exist%2, such as a 13th month or 30 February. Correct the file or export it again.</source>
        <translation>El evento «%1» indica un día o una hora que no existe%2, como un mes 13 o el 30 de febrero. Corrija el archivo o expórtelo de nuevo.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; repeats in a way that cannot be imported%2: more than one rule, an exception rule (EXRULE), repeats within a day, or extra periods. Export the calendar with single dates, or remove that event.</source>
        <translation>El evento «%1» se repite de una forma que no se puede importar%2: más de una regla, una regla de excepción (EXRULE), repeticiones dentro de un día o periodos adicionales. Exporte el calendario con fechas sueltas o quite ese evento.</translation>
    </message>
    <message>
        <source>The file holds repeating events (&quot;%1&quot;%2), and their dates can only be worked out within the years %3 to %4. Choose years within them.</source>
        <translation>El archivo contiene eventos periódicos («%1»%2), y sus fechas solo se pueden calcular dentro de los años %3 a %4. Elija años dentro de ellos.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the event &quot;%1&quot;%2 repeats too often to be worked out for so many years. Choose fewer years, or export fewer events.</source>
        <translation>Este calendario tarda demasiado en desarrollarse: el evento «%1»%2 se repite demasiado a menudo para calcularlo en tantos años. Elija menos años o exporte menos eventos.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the time zone &quot;%1&quot;%2 changes its clocks far more often than any real time zone. Correct the file or export it again.</source>
        <translation>Este calendario tarda demasiado en desarrollarse: la zona horaria «%1»%2 cambia la hora mucho más a menudo que cualquier zona real. Corrija el archivo o expórtelo de nuevo.</translation>
    </message>
    <message>
        <source>Dates in the file: %1, not listed yet: %2.</source>
        <translation>Fechas en el archivo: %1, aún no en la lista: %2.</translation>
    </message>
    <message>
        <source>By year: %1.</source>
        <translation>Por año: %1.</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2. Nothing was added.</source>
        <translation>Espacio libre en la lista de festivos: %1 de %2. No se añadió nada.</translation>
    </message>
    <message>
        <source>Fewer years will fit: choose fewer years.</source>
        <translation>Cabrán menos años: elija un intervalo más corto.</translation>
    </message>
    <message>
        <source>Not even one year&apos;s dates fit: remove holidays from the list first.</source>
        <translation>Ni siquiera caben las fechas de un año: quite primero festivos de la lista.</translation>
    </message>
    <message>
        <source>This is a folder, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>Esto es una carpeta, no un archivo de calendario. Indique en su lugar el nombre de un archivo .ics.</translation>
    </message>
    <message>
        <source>This is a named pipe, a device or a socket, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>Esto es una tubería con nombre, un dispositivo o un socket, no un archivo de calendario. Indique en su lugar el nombre de un archivo .ics.</translation>
    </message>
    <message>
        <source>Working days in the file: %1, not listed yet: %2.</source>
        <translation>Días laborables en el archivo: %1, aún no en la lista: %2.</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2. Nothing was added.</source>
        <translation>Espacio libre en la lista de días laborables: %1 de %2. No se añadió nada.</translation>
    </message>
    <message>
        <source>Choose fewer years, or remove working days from the list first.</source>
        <translation>Elija menos años o quite antes días laborables de la lista.</translation>
    </message>
    <message>
        <source>Working days added: %1</source>
        <translation>Días laborables añadidos: %1</translation>
    </message>
    <message>
        <source>Working days already listed: %1</source>
        <translation>Días laborables ya en la lista: %1</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Día laborable</translation>
    </message>
    <message>
        <source>a yearly rule with BYMONTHDAY but without BYMONTH cannot be expanded correctly here</source>
        <translation>una regla anual con BYMONTHDAY pero sin BYMONTH no se puede desarrollar correctamente aquí</translation>
    </message>
    <message>
        <source>a negative BYMONTHDAY in a daily rule cannot be expanded correctly here</source>
        <translation>un BYMONTHDAY negativo en una regla diaria no se puede desarrollar correctamente aquí</translation>
    </message>
    <message>
        <source>BYSETPOS in a weekly rule cannot be expanded correctly here</source>
        <translation>BYSETPOS en una regla semanal no se puede desarrollar correctamente aquí</translation>
    </message>
    <message>
        <source>BYYEARDAY together with BYMONTH cannot be expanded correctly here</source>
        <translation>BYYEARDAY junto con BYMONTH no se puede desarrollar correctamente aquí</translation>
    </message>
    <message>
        <source>BYWEEKNO with a week at the turn of the year, a week counted from the end of the year, or without BYDAY cannot be expanded correctly here</source>
        <translation>BYWEEKNO con una semana en el cambio de año, una semana contada desde el final del año o sin BYDAY no se puede desarrollar correctamente aquí</translation>
    </message>
    <message>
        <source>the rule does not give the event&apos;s own start (DTSTART), which is always its first date</source>
        <translation>la regla no da el propio inicio del evento (DTSTART), que siempre es su primera fecha</translation>
    </message>
    <message>
        <source>The calendar library crashed.</source>
        <translation>La biblioteca de calendarios falló.</translation>
    </message>
    <message>
        <source>It took too long.</source>
        <translation>Tardó demasiado.</translation>
    </message>
    <message>
        <source>It needed too much memory.</source>
        <translation>Necesitó demasiada memoria.</translation>
    </message>
    <message>
        <source>Its answer was too long.</source>
        <translation>Su respuesta era demasiado larga.</translation>
    </message>
    <message>
        <source>Its answer could not be understood.</source>
        <translation>Su respuesta no se pudo entender.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>No se pudo iniciar.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; cannot be imported%2: %3. Export the calendar with single dates, or remove that event.</source>
        <translation>El evento «%1» no se puede importar%2: %3. Exporte el calendario con fechas sueltas o quite ese evento.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped on the rule on line %1 (%2). %3 Nothing was changed. Remove that event, or export the calendar again.</source>
        <translation>No se pudo leer este calendario: el programa de lectura se detuvo en la regla de la línea %1 (%2). %3 No se cambió nada. Quite ese evento o vuelva a exportar el calendario.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped. %1 Nothing was changed. Export the calendar again, or choose another file.</source>
        <translation>No se pudo leer este calendario: el programa de lectura se detuvo. %1 No se cambió nada. Vuelva a exportar el calendario o elija otro archivo.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates.</source>
        <translation>Nada que importar: el archivo no contiene fechas de día completo.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates in %1.</source>
        <translation>Nada que importar: el archivo no contiene fechas de día completo en %1.</translation>
    </message>
    <message>
        <source>The file&apos;s dates do not fit even for one year: each year gives more than the %1 dates the list can hold.</source>
        <translation>Las fechas del archivo no caben ni para un solo año: cada año da más de las %1 fechas que admite la lista.</translation>
    </message>
    <message>
        <source>The calendar ends before its END:VCALENDAR line: it came cut off.</source>
        <translation>El calendario termina antes de su línea END:VCALENDAR: llegó cortado.</translation>
    </message>
    <message>
        <source>The calendar gives %1 days for %2, more than the %3 a subscription can keep. Subscribe for fewer years.</source>
        <translation>El calendario da %1 días para %2, más de los %3 que puede guardar una suscripción. Suscríbase para menos años.</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendarActions</name>
    <message>
        <source>Import holidays from calendar file…</source>
        <translation>Importar festivos de un archivo de calendario…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Export holidays to calendar file…</source>
        <translation>Exportar festivos a un archivo de calendario…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.ics)&quot; as it is.</extracomment>
        <translation>Archivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>holidays.ics</source>
        <extracomment>The name the export dialog offers for the new file; keep &quot;.ics&quot;.</extracomment>
        <translation>festivos.ics</translation>
    </message>
    <message>
        <source>Import holidays from calendar file</source>
        <translation>Importar festivos de un archivo de calendario</translation>
    </message>
    <message>
        <source>Export holidays to calendar file</source>
        <translation>Exportar festivos a un archivo de calendario</translation>
    </message>
    <message>
        <source>1 holiday added.</source>
        <extracomment>Told to a screen reader once an import has added its dates.</extracomment>
        <translation>Se añadió 1 festivo.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays added.</source>
        <translation>
            <numerusform>Se añadió %Ln festivo.</numerusform>
            <numerusform>Se añadieron %Ln festivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscribe to Calendar…</source>
        <translation>Suscribirse a un calendario…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>Fetches the subscribed calendars again.</extracomment>
        <translation>Actualizar</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Import Holidays from %1</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for an import: &quot;Import Holidays from holidays.ics&quot; (the file&apos;s name).</extracomment>
        <translation>Importar festivos de %1</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListDialog</name>
    <message>
        <source>Remove Before</source>
        <translation>Quitar antes de</translation>
    </message>
    <message>
        <source>Remove every holiday &amp;before:</source>
        <translation>Quitar todos los festivos &amp;anteriores a:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Buttons of the holiday list. &quot;&amp;&quot; goes before the letter that Alt presses the button with: a letter of the translated caption that the other buttons do not use. Remove: removes the selected holidays.</extracomment>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Remove &amp;Before…</source>
        <extracomment>Opens a question for a date and removes every holiday before it.</extracomment>
        <translation>Quitar a&amp;ntes de…</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <extracomment>Shows the selected holiday&apos;s month in the window.</extracomment>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Días no laborables</translation>
    </message>
    <message>
        <source>No holiday lies before %1.</source>
        <translation>No hay ningún festivo antes del %1.</translation>
    </message>
    <message>
        <source>Remove the holiday before %1?</source>
        <extracomment>The one holiday that lies before the date %1: the question whether to remove it.</extracomment>
        <translation>¿Quitar el festivo anterior al %1?</translation>
    </message>
    <message numerus="yes">
        <source>Remove the %Ln holidays before %1?</source>
        <extracomment>%Ln holidays lie before the date %1: the question whether to remove them.</extracomment>
        <translation>
            <numerusform>¿Quitar el %Ln festivo anterior al %1?</numerusform>
            <numerusform>¿Quitar los %Ln festivos anteriores al %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>1 stays listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: one holiday would be left.</extracomment>
        <translation>Queda 1 en la lista.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: how many would be left.</extracomment>
        <translation>
            <numerusform>Queda %Ln en la lista.</numerusform>
            <numerusform>Quedan %Ln en la lista.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 holiday removed. %1</source>
        <extracomment>Told to a screen reader after one holiday was removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>Se quitó 1 festivo. %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays removed. %1</source>
        <extracomment>Told to a screen reader after holidays were removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>
            <numerusform>Se quitó %Ln festivo. %1</numerusform>
            <numerusform>Se quitaron %Ln festivos. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Holidays</source>
        <extracomment>The holiday list dialog&apos;s pages: the holidays, and the dates that are worked although they are weekend days or public holidays.</extracomment>
        <translation>&amp;Días no laborables</translation>
    </message>
    <message>
        <source>&amp;Working Days</source>
        <translation>Días &amp;laborables</translation>
    </message>
    <message>
        <source>Edit Holiday List</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for what was done in the dialog Holidays: names changed, holidays removed.</extracomment>
        <translation>Editar la lista de festivos</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListModel</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>%1 of %2 holidays listed</source>
        <extracomment>Above the table of holidays: how many are listed of the most the list takes, e.g. &quot;23 of 100 holidays listed&quot;.</extracomment>
        <translation>%1 de %2 festivos en la lista</translation>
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
        <translation>Importar festivos</translation>
    </message>
    <message>
        <source>Calendar file: %1</source>
        <translation>Archivo de calendario: %1</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Stands before the first year whose dates are imported (a number box).</extracomment>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Stands before the last year whose dates are imported (a number box).</extracomment>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Button: adds the dates shown to the holiday list.</extracomment>
        <translation>Importar</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>New: %1, already listed: %2, on weekend days: %3, outside %4: %5</source>
        <translation>Nuevas: %1, ya en la lista: %2, en días de fin de semana: %3, fuera de %4: %5</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2.</source>
        <translation>Espacio libre en la lista de festivos: %1 de %2.</translation>
    </message>
    <message>
        <source>Every one of these dates is listed already.</source>
        <translation>Todas estas fechas ya están en la lista.</translation>
    </message>
    <message>
        <source>Reading the calendar file</source>
        <extracomment>What a screen reader says for the progress bar of the import&apos;s preview.</extracomment>
        <translation>Leyendo el archivo de calendario</translation>
    </message>
    <message>
        <source>Dates in the file</source>
        <extracomment>What a screen reader says for the list of the dates the file gives.</extracomment>
        <translation>Fechas del archivo</translation>
    </message>
    <message>
        <source>(working day)</source>
        <extracomment>In the import&apos;s list of dates, after a date that the file gives as a working day (a make-up working day), not a holiday.</extracomment>
        <translation>(día laborable)</translation>
    </message>
    <message>
        <source>Working days: %1, new: %2</source>
        <extracomment>In the import&apos;s preview: the dates the file gives as working days (make-up working days), which go into the list of working days.</extracomment>
        <translation>Días laborables: %1, nuevos: %2</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2.</source>
        <translation>Espacio libre en la lista de días laborables: %1 de %2.</translation>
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
        <translation>Atajos de teclado</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The columns of the list of keyboard shortcuts.</extracomment>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>Anywhere in the window</source>
        <translation>En cualquier parte de la ventana</translation>
    </message>
    <message>
        <source>In the month view, while it has the focus</source>
        <translation>En la vista del mes, mientras tiene el foco</translation>
    </message>
</context>
<context>
    <name>daytab::LockWait</name>
    <message>
        <source>Save goes on as soon as it has finished.</source>
        <translation>El guardado continúa en cuanto el otro programa haya terminado.</translation>
    </message>
    <message>
        <source>DAYTAB</source>
        <translation>DAYTAB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>&amp;Week Numbers</source>
        <translation>Números de &amp;semana</translation>
    </message>
    <message>
        <source>&amp;Count Working Days…</source>
        <translation>&amp;Contar días laborables…</translation>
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
        <translation>El día anterior o el siguiente; en la fila de los días de la semana, el día de al lado</translation>
    </message>
    <message>
        <source>The same weekday a week before or after; up from the first week, the weekday row</source>
        <translation>El mismo día de la semana, una semana antes o después; hacia arriba desde la primera semana, la fila de los días de la semana</translation>
    </message>
    <message>
        <source>The month before or after</source>
        <translation>El mes anterior o el siguiente</translation>
    </message>
    <message>
        <source>The year before or after</source>
        <translation>El año anterior o el siguiente</translation>
    </message>
    <message>
        <source>The first or last day of the month</source>
        <translation>El primer o el último día del mes</translation>
    </message>
    <message>
        <source>Selects the day or the weekday, as a click does</source>
        <translation>Selecciona el día o el día de la semana, como un clic</translation>
    </message>
    <message>
        <source>Opens the month view&apos;s menu</source>
        <extracomment>In the list of keyboard shortcuts: what the Menu key and Shift+F10 do.</extracomment>
        <translation>Abre el menú de la vista del mes</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a day</source>
        <translation>Amplía los días que se cuentan desde el día seleccionado, de un día en un día</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a week</source>
        <translation>Amplía los días que se cuentan desde el día seleccionado, de una semana en una semana</translation>
    </message>
</context>
<context>
    <name>daytab::PrintActions</name>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>E&amp;xport PDF…</source>
        <translation>E&amp;xportar a PDF…</translation>
    </message>
    <message>
        <source>What do you want to print?</source>
        <translation>¿Qué imprimir?</translation>
    </message>
    <message>
        <source>&amp;Year Planner %1</source>
        <extracomment>A button: the whole year of the month shown, on one page. %1 is the year.</extracomment>
        <translation>&amp;Planificador anual %1</translation>
    </message>
    <message>
        <source>&amp;Month: %1</source>
        <extracomment>A button: only the month shown. %1 is the month and its year, &quot;March 2027&quot;.</extracomment>
        <translation>&amp;Mes: %1</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.
%2</source>
        <translation>No se puede escribir el archivo PDF «%1».
%2</translation>
    </message>
    <message>
        <source>PDF file written: %1</source>
        <extracomment>Told to a screen reader once the PDF file is written; %1 is its name.</extracomment>
        <translation>Archivo PDF guardado: %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
</context>
<context>
    <name>daytab::Printout</name>
    <message>
        <source>Holidays and working days</source>
        <extracomment>The heading of the list of named days beside a printed month or year: the holidays with a name, the region&apos;s public holidays and the working days by exception.</extracomment>
        <translation>Días no laborables y días laborables</translation>
    </message>
</context>
<context>
    <name>daytab::RangeCount</name>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days between two dates selected in the month view.</extracomment>
        <translation>Días laborables contados</translation>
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
        <translation>Festivos oficiales</translation>
    </message>
    <message>
        <source>Search by country, region or code</source>
        <translation>Buscar por país, región o código</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>What a screen reader says for the search box of the list of regions.</extracomment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regiones</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first entry of the list of regions: no region, no public holidays.</extracomment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the list of a region&apos;s public holidays: the date and the holiday&apos;s name.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Use its weekend days too</source>
        <translation>Usar también los días de fin de semana de la región</translation>
    </message>
    <message>
        <source>No public holidays are counted; only the weekend days and your own list.</source>
        <translation>No se cuenta ningún día festivo; solo los días de fin de semana y su propia lista.</translation>
    </message>
    <message>
        <source>Years with data: %1–%2</source>
        <translation>Años con datos: %1–%2</translation>
    </message>
    <message>
        <source>Public holidays in %1:</source>
        <translation>Días festivos de %1:</translation>
    </message>
    <message>
        <source>%1 (observed)</source>
        <translation>%1 (trasladado)</translation>
    </message>
    <message>
        <source>Its weekend days: %1</source>
        <translation>Días de fin de semana de la región: %1</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <extracomment>What a screen reader says for the button that empties the search box.</extracomment>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a row of a region&apos;s public holidays: the date and the holiday&apos;s name (&quot;Mon 29 Mar: Easter Monday&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No public holidays are counted now.</source>
        <extracomment>Told to a screen reader once &quot;None&quot; is chosen in Public Holidays.</extracomment>
        <translation>Ahora no se cuenta ningún día festivo oficial.</translation>
    </message>
    <message>
        <source>Public holidays of %1 are counted now.</source>
        <extracomment>Told to a screen reader once a region is chosen in Public Holidays: its name as the list shows it, &quot;Germany – Bavaria (DE-BY)&quot;.</extracomment>
        <translation>Ahora se cuentan los días festivos de %1.</translation>
    </message>
    <message>
        <source>Count its bank holidays too</source>
        <translation>Contar también sus festivos bancarios</translation>
    </message>
    <message>
        <source>Count its optional days off too</source>
        <translation>Contar también sus días libres opcionales</translation>
    </message>
    <message>
        <source>Years with data: %1–%2 (official until %3, estimated after)</source>
        <extracomment>The years of a region&apos;s data, and the last year of them whose holidays are the officially published ones.</extracomment>
        <translation>Años con datos: %1–%2 (oficiales hasta %3, estimados después)</translation>
    </message>
    <message>
        <source>%1 (bank holiday)</source>
        <extracomment>A bank holiday in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (festivo bancario)</translation>
    </message>
    <message>
        <source>%1 (optional day off)</source>
        <extracomment>An optional day off in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (día libre opcional)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day in the list of a region&apos;s holidays: %1 is the short weekday (&quot;Mon&quot;), %2 the date in the short form (&quot;3/29/2027&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Count No Public Holidays</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for choosing &quot;None&quot; in Public Holidays.</extracomment>
        <translation>No contar días festivos</translation>
    </message>
    <message>
        <source>Count Public Holidays of %1</source>
        <translation>Contar los días festivos de %1</translation>
    </message>
    <message>
        <source>Public Holidays…</source>
        <translation>Festivos oficiales…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::RegionText</name>
    <message>
        <source>public holiday</source>
        <translation>día festivo</translation>
    </message>
    <message>
        <source>bank holiday</source>
        <extracomment>A day off for banks and most offices, counted because the user chose the region&apos;s bank holidays.</extracomment>
        <translation>festivo bancario</translation>
    </message>
    <message>
        <source>optional day off</source>
        <extracomment>A day that employers or local authorities may give off, counted because the user chose the region&apos;s optional days.</extracomment>
        <translation>día libre opcional</translation>
    </message>
    <message>
        <source>observed</source>
        <extracomment>A holiday that stands in for one on another day.</extracomment>
        <translation>trasladado</translation>
    </message>
    <message>
        <source>estimated</source>
        <extracomment>A holiday of a year whose official list is not published yet, worked out from the rules.</extracomment>
        <translation>estimado</translation>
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
        <translation>Los días festivos de %1 solo se conocen para %2–%3</translation>
    </message>
    <message>
        <source>The public holidays of %1 after %2 are estimated: the official list for those years is not published yet</source>
        <extracomment>%1 is a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>Los días festivos de %1 después de %2 son estimados: la lista oficial de esos años aún no se ha publicado</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFile</name>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>Este archivo todavía no existe. Use «Guardar» para crearlo.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>No tiene permiso para leer este archivo. Concédase permiso de lectura (o pídaselo a quien administra este equipo) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>El archivo está incompleto: termina antes de la línea %1.</translation>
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
        <source>The file was left as it is. You can mend it in a text editor; Save would replace it with the settings the window shows now.</source>
        <translation>El archivo se ha dejado como estaba. Puede corregirlo en un editor de texto; «Guardar» lo sustituiría por los ajustes que muestra ahora la ventana.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is not plain text: it seems to be saved as UTF-16 or to hold binary data.</source>
        <translation>El archivo no es texto sin formato: parece guardado en UTF-16 o contener datos binarios.</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <extracomment>The system&apos;s own words for the cause of a failure, on a line of their own.</extracomment>
        <translation>Detalles: %1</translation>
    </message>
    <message>
        <source>A folder stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>Hay una carpeta donde debería estar el archivo. Cambie el nombre de la carpeta o elimínela y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <extracomment>Goes into &quot;This is not an ordinary file but %1.&quot;</extracomment>
        <translation>una tubería con nombre (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>algo distinto de un archivo</translation>
    </message>
    <message>
        <source>This is not an ordinary file but %1. Only ordinary files are read or written; remove it, then try again.</source>
        <translation>No es un archivo normal, sino %1. Solo se leen o escriben archivos normales; elimínelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <extracomment>Names a user who has no name on this system, by the user&apos;s number.</extracomment>
        <translation>usuario número %1</translation>
    </message>
    <message>
        <source>This is a symbolic link that belongs to another user (%1). Links are followed only when they are your own or the system&apos;s, so the file it leads to was neither read nor changed. Remove the link if you did not make it, then try again.</source>
        <translation>Es un enlace simbólico que pertenece a otro usuario (%1). Los enlaces solo se siguen cuando son suyos o del sistema, así que el archivo al que lleva no se ha leído ni modificado. Elimine el enlace si no lo creó usted y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>This is a symbolic link to &quot;%1&quot;, and there is no such file. A link is never followed to create a file, so nothing was created. Create that file or remove the link, then try again.</source>
        <translation>Es un enlace simbólico a «%1», y ese archivo no existe. Nunca se sigue un enlace para crear un archivo, así que no se ha creado nada. Cree ese archivo o elimine el enlace y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>This is a symbolic link that never reaches a file: its links lead round in a circle or through too many others. Correct or remove the link, then try again.</source>
        <translation>Es un enlace simbólico que nunca llega a un archivo: sus enlaces dan vueltas en círculo o pasan por demasiados otros. Corrija o elimine el enlace y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The file cannot be reached.</source>
        <translation>No se puede acceder al archivo.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then try again.</source>
        <translation>El archivo está protegido contra escritura y no se ha modificado. Quite la protección contra escritura y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ese archivo no existe.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>No se pudo leer el archivo hasta el final.</translation>
    </message>
    <message>
        <source>The file was replaced by another one while it was being read or written, so it was left alone. Try again.</source>
        <translation>El archivo fue sustituido por otro mientras se leía o escribía, así que no se ha tocado. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Nothing was changed: the file still holds what it held before.</source>
        <translation>No se ha modificado nada: el archivo sigue conteniendo lo que tenía antes.</translation>
    </message>
    <message>
        <source>Putting the old content back failed as well, so the file may now be incomplete; write it again once the problem is solved.</source>
        <translation>Tampoco se pudo restaurar el contenido anterior, así que puede que el archivo esté incompleto; vuelva a escribirlo cuando se haya resuelto el problema.</translation>
    </message>
    <message>
        <source>The new content could not be written.</source>
        <translation>No se pudo escribir el contenido nuevo.</translation>
    </message>
    <message>
        <source>The disk did not confirm that the new content is stored.</source>
        <translation>El disco no confirmó que el contenido nuevo esté almacenado.</translation>
    </message>
    <message>
        <source>No new file could be made in its folder &quot;%1&quot;.</source>
        <translation>No se pudo crear un archivo nuevo en su carpeta «%1».</translation>
    </message>
    <message>
        <source>The new file could not take the place of the old one.</source>
        <translation>El archivo nuevo no pudo ocupar el lugar del anterior.</translation>
    </message>
    <message>
        <source>The file is too large to be written over in place, so it was not changed.</source>
        <translation>El archivo es demasiado grande para sobrescribirlo en su sitio, así que no se ha modificado.</translation>
    </message>
    <message>
        <source>The file could not be cut to its new length.</source>
        <translation>No se pudo recortar el archivo a su nueva longitud.</translation>
    </message>
    <message>
        <source>Cannot save the settings file &quot;%1&quot;.
%2</source>
        <translation>No se puede guardar el archivo de configuración «%1».
%2</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;.
%2</source>
        <translation>No se puede leer el archivo de configuración «%1».
%2</translation>
    </message>
    <message>
        <source>The file was left as it is. Mend it in a text editor, then try again.</source>
        <translation>El archivo se ha dejado como estaba. Corríjalo en un editor de texto y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Line %1 names the region &quot;%2&quot;, whose public holidays this program does not know.</source>
        <translation>La línea %1 nombra la región «%2», cuyos días festivos este programa no conoce.</translation>
    </message>
    <message numerus="yes">
        <source>The file is too large to be a settings file: line %1 does not start within its first %Ln bytes.</source>
        <translation>
            <numerusform>El archivo es demasiado grande para un archivo de configuración: la línea %1 no empieza en su primer byte.</numerusform>
            <numerusform>El archivo es demasiado grande para un archivo de configuración: la línea %1 no empieza dentro de sus primeros %Ln bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was read, but not all of it.
%2</source>
        <translation>Se ha leído el archivo de configuración «%1», pero no por completo.
%2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>Not every holiday name could be read. Names left out: %1, on these lines: %2. Each such line must hold a listed date as month/day/year, a tab and a name of at most %3 characters in UTF-8. All the dates were read. You can mend those lines in a text editor and read the file again; Save would write it without the names that were left out.</source>
        <translation>No se han podido leer todos los nombres de los festivos. Nombres omitidos: %1, en estas líneas: %2. Cada una de esas líneas debe contener una fecha de la lista como mes/día/año, un tabulador y un nombre de %3 caracteres como máximo en UTF-8. Se han leído todas las fechas. Puede corregir esas líneas en un editor de texto y volver a leer el archivo; Guardar lo escribiría sin los nombres omitidos.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then try again.</source>
        <translation>No se pudo crear su carpeta «%1», así que no se guardó nada. Compruebe que puede crearla y que no hay ningún archivo en su lugar, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then try again.</source>
        <translation>No puede escribir en la carpeta del programa y no se conoce ninguna carpeta para sus propios archivos (puede que falte la variable de entorno HOME). Inicie el programa desde su propia cuenta y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 is being saved by another program (PID %2).</source>
        <translation>Otro programa está guardando %1 (PID %2).</translation>
    </message>
    <message>
        <source>%1 is being saved by another program.</source>
        <translation>Otro programa está guardando %1.</translation>
    </message>
    <message>
        <source>Nothing was written. Try again once the other program has finished.</source>
        <translation>No se ha escrito nada. Vuelva a intentarlo cuando el otro programa haya terminado.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; does not exist.</source>
        <translation>Su carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the way to the file is a symbolic link that belongs to another user (%2). Links are followed only when they are your own or the system&apos;s, so it was not followed and nothing was read or changed. Remove the link if you did not make it, then try again.</source>
        <translation>«%1», en el camino hacia el archivo, es un enlace simbólico que pertenece a otro usuario (%2). Los enlaces solo se siguen cuando son suyos o del sistema, así que no se ha seguido y no se ha leído ni modificado nada. Elimine el enlace si no lo creó usted y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The file was replaced by something else during the Save: what now stands in its place is not the file that was written, so the new settings may not be in it. Look at what is there, remove it if you did not put it there, then save again.</source>
        <translation>El archivo fue sustituido por otra cosa durante el guardado: lo que ahora ocupa su lugar no es el archivo que se escribió, así que puede que no contenga la nueva configuración. Compruebe qué hay ahí, elimínelo si no lo puso usted y vuelva a guardar.</translation>
    </message>
    <message>
        <source>Not every working day could be read. Lines left out: %1, on these lines: %2. Each such line must hold one date as month/day/year, each date once and at most %3 of them. The other dates were read. You can mend those lines in a text editor and read the file again; Save would write it without them.</source>
        <translation>No se pudieron leer todos los días laborables. Líneas omitidas: %1, en estas líneas: %2. Cada una de esas líneas debe contener una fecha como mes/día/año, cada fecha una sola vez y como mucho %3. Las demás fechas se leyeron. Puede corregir esas líneas en un editor de texto y volver a leer el archivo; Guardar lo escribiría sin ellas.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which is gone: there is no such file any more.</source>
        <translation>%1 es un enlace simbólico a %2, que ya no existe.</translation>
    </message>
    <message>
        <source>Not every line of the subscribed calendars could be read. Lines left out: %1, on these lines: %2. The other lines were read. The next refresh of a subscription fetches its days anew; Save would write the file without those lines.</source>
        <translation>No se pudieron leer todas las líneas de los calendarios suscritos. Líneas omitidas: %1, en estas líneas: %2. Las demás líneas se leyeron. La próxima actualización de una suscripción vuelve a obtener sus días; Guardar escribiría el archivo sin esas líneas.</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileActions</name>
    <message>
        <source>The file&apos;s changes were merged in, and all is saved.</source>
        <extracomment>Told to a screen reader after Merge and Save.</extracomment>
        <translation>Se incorporaron los cambios del archivo y todo está guardado.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>The file was read.</source>
        <extracomment>Told to a screen reader after Read has read the file.</extracomment>
        <translation>Se leyó el archivo.</translation>
    </message>
    <message>
        <source>Merge Changes from the Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for taking in the changes another program had saved, when Save merged them.</extracomment>
        <translation>Combinar los cambios del archivo de configuración</translation>
    </message>
    <message>
        <source>Read Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for Read.</extracomment>
        <translation>Cargar el archivo de configuración</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileChoice</name>
    <message>
        <source>Open Settings File…</source>
        <translation>Abrir archivo de configuración…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As…</source>
        <translation>Guardar configuración como…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Recent Settings Files</source>
        <translation>Archivos de configuración recientes</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>Guardar configuración como</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>Abrir archivo de configuración</translation>
    </message>
    <message>
        <source>Settings files (*.dat)</source>
        <extracomment>The file dialog&apos;s filters: keep &quot;(*.dat)&quot; and &quot;(*)&quot; as they are.</extracomment>
        <translation>Archivos de configuración (*.dat)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileNotice</name>
    <message>
        <source>Until it is read, the window counts with Saturday and Sunday off and no holidays.</source>
        <translation>Hasta que se cargue, la ventana cuenta con sábado y domingo libres y sin festivos.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Button of the notice about the settings file at the bottom of the window: takes the notice away.</extracomment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Settings file notice</source>
        <extracomment>What a screen reader calls the notice about the settings file at the bottom of the window.</extracomment>
        <translation>Aviso sobre el archivo de configuración</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsUndoActions</name>
    <message>
        <source>Undo</source>
        <extracomment>The menu entry while there is nothing to undo; with a change to undo it reads &quot;Undo %1&quot;.</extracomment>
        <translation>Deshacer</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>The menu entry while there is nothing to redo; with a change to redo it reads &quot;Redo %1&quot;.</extracomment>
        <translation>Rehacer</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The menu entry that undoes a change, %1 its name: &quot;Undo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The menu entry that does an undone change again, %1 its name: &quot;Redo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Rehacer: %1</translation>
    </message>
</context>
<context>
    <name>daytab::StandardButtons</name>
    <message>
        <source>Save</source>
        <extracomment>A box&apos;s button that writes the settings file, as the window&apos;s Save button does: use the same word as that button.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>A box&apos;s button that lets the unsaved changes go: &quot;Don&apos;t Save&quot;.</extracomment>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A box&apos;s button that closes it and changes nothing.</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionActions</name>
    <message>
        <source>Subscribe to Calendar</source>
        <translation>Suscribirse a un calendario</translation>
    </message>
    <message>
        <source>The address of the published calendar (https://, http:// or webcal://):</source>
        <translation>La dirección del calendario publicado (https://, http:// o webcal://):</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 no es una dirección de calendario: indique una que empiece por https://, http:// o webcal://.</translation>
    </message>
    <message>
        <source>The calendar was fetched but could not be shown: %1</source>
        <translation>Se obtuvo el calendario, pero no se pudo mostrar: %1</translation>
    </message>
    <message numerus="yes">
        <source>Subscribed to %1: %Ln days.</source>
        <extracomment>Told once a subscription is stored: its name and how many days it gives.</extracomment>
        <translation>
            <numerusform>Suscrito a %1: %Ln día.</numerusform>
            <numerusform>Suscrito a %1: %Ln días.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no keyring to keep the calendar&apos;s password in: it is asked for again when the program starts next.</source>
        <translation>No hay ningún llavero donde guardar la contraseña del calendario: se volverá a pedir la próxima vez que se inicie el programa.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionFetch</name>
    <message numerus="yes">
        <source>The server took longer than %Ln seconds to send the calendar.</source>
        <translation>
            <numerusform>El servidor tardó más de %Ln segundo en enviar el calendario.</numerusform>
            <numerusform>El servidor tardó más de %Ln segundos en enviar el calendario.</numerusform>
        </translation>
    </message>
    <message>
        <source>The calendar is larger than %1 MB.</source>
        <translation>El calendario ocupa más de %1 MB.</translation>
    </message>
    <message>
        <source>The server sent the request on more than %1 times.</source>
        <translation>El servidor redirigió la petición más de %1 veces.</translation>
    </message>
    <message>
        <source>The server sent the request on from a secure address (https) to an insecure one (%1), which is not followed.</source>
        <translation>El servidor redirigió la petición de una dirección segura (https) a una insegura (%1), y eso no se sigue.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is no web address.</source>
        <translation>El servidor redirigió la petición a %1, que no es una dirección web.</translation>
    </message>
    <message>
        <source>The fetch was stopped.</source>
        <translation>Se detuvo la obtención.</translation>
    </message>
    <message numerus="yes">
        <source>The server sent nothing for %Ln seconds.</source>
        <translation>
            <numerusform>El servidor no envió nada durante %Ln segundo.</numerusform>
            <numerusform>El servidor no envió nada durante %Ln segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>El servidor respondió %1 %2.</translation>
    </message>
    <message>
        <source>The calendar could not be fetched: %1</source>
        <translation>No se pudo obtener el calendario: %1</translation>
    </message>
    <message>
        <source>The server answered %1 instead of sending the calendar.</source>
        <translation>El servidor respondió %1 en lugar de enviar el calendario.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionPasswordDialog</name>
    <message>
        <source>Calendar Password</source>
        <translation>Contraseña del calendario</translation>
    </message>
    <message>
        <source>The server of the calendar %1 asks for a user name and password. The password is kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>El servidor del calendario %1 pide un nombre de usuario y una contraseña. La contraseña se guarda en el llavero del escritorio, nunca en el archivo de configuración.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nombre de &amp;usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionText</name>
    <message>
        <source>The calendar %1 could not be refreshed; its last good copy is kept and it will be tried again later.
%2</source>
        <translation>No se pudo actualizar el calendario %1; se conserva su última copia buena y se volverá a intentar más tarde.
%2</translation>
    </message>
    <message>
        <source>The calendar %1 could not be fetched.
%2</source>
        <translation>No se pudo obtener el calendario %1.
%2</translation>
    </message>
    <message>
        <source>The server asks for a user name and password.</source>
        <translation>El servidor pide un nombre de usuario y una contraseña.</translation>
    </message>
    <message>
        <source>The calendar %1 is no longer published (the server answered 410 Gone). The subscription ends, and its days no longer count.</source>
        <translation>El calendario %1 ya no se publica (el servidor respondió 410 Gone). La suscripción termina y sus días dejan de contar.</translation>
    </message>
    <message>
        <source>The server answered 304 Not Modified to a first fetch.</source>
        <translation>El servidor respondió 304 Not Modified a una primera obtención.</translation>
    </message>
    <message>
        <source>The calendar %1 has not changed.</source>
        <translation>El calendario %1 no ha cambiado.</translation>
    </message>
    <message>
        <source>The new copy gives %1 days where the last good one gave %2: it is taken for a broken calendar.</source>
        <translation>La copia nueva da %1 días donde la última buena daba %2: se toma por un calendario dañado.</translation>
    </message>
    <message numerus="yes">
        <source>The calendar %1 gives %Ln days (%2).</source>
        <translation>
            <numerusform>El calendario %1 da %Ln día (%2).</numerusform>
            <numerusform>El calendario %1 da %Ln días (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daytab::WeekText</name>
    <message>
        <source>W</source>
        <extracomment>Over the column of ISO week numbers beside the month&apos;s rows: the locale&apos;s usual abbreviation of &quot;week&quot; (&quot;KW&quot; in German), in at most about 22 pixels.</extracomment>
        <translation>Sem</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>An ISO week number in words, in tooltips and for screen readers: &quot;Week 13&quot;.</extracomment>
        <translation>Semana %1</translation>
    </message>
</context>
<context>
    <name>daytab::Weekdays</name>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>dom</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mié</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jue</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
</context>
<context>
    <name>daytab::WindowAnnouncements</name>
    <message>
        <source>Resulting date: %1</source>
        <extracomment>What a screen reader is told when the calculator gives an answer: the date in the answer box (&quot;Resulting date: 1/4/2027&quot;).</extracomment>
        <translation>Fecha resultante: %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <extracomment>Told to a screen reader when the title gets its mark &quot;*&quot;: the window shows settings that are not saved.</extracomment>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>No hay cambios sin guardar</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDatesPane</name>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Button of the working days&apos; page of the holiday list: takes the selected dates off the list of working days. &quot;&amp;&quot; goes before the letter that Alt presses it with.</extracomment>
        <translation>Q&amp;uitar</translation>
    </message>
    <message>
        <source>Working days</source>
        <extracomment>The table of the user&apos;s working dates, for a screen reader.</extracomment>
        <translation>Días laborables</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the working days&apos; table: the date, its weekday, and what the day would be if it were not worked (a weekend day, or the public holiday&apos;s name).</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Worked instead of</source>
        <translation>Se trabaja en lugar de</translation>
    </message>
    <message>
        <source>weekend day</source>
        <extracomment>In the working days&apos; table: the date would be a weekend day.</extracomment>
        <translation>día de fin de semana</translation>
    </message>
    <message>
        <source>(listed as a holiday: not worked)</source>
        <extracomment>In the working days&apos; table: the date is on the holiday list, which wins, so it is not worked.</extracomment>
        <translation>(en la lista de festivos: no se trabaja)</translation>
    </message>
    <message>
        <source>%1 of %2 working days listed</source>
        <extracomment>Above the working days&apos; table: how many working days are listed and how many the list holds, as in &quot;2 of 100 working days listed&quot;.</extracomment>
        <translation>%1 de %2 días laborables en la lista</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDayText</name>
    <message>
        <source>working day (make-up day, %1)</source>
        <extracomment>A weekend date that the region&apos;s government made a working day in exchange for a day off elsewhere, with the region&apos;s code, as in &quot;working day (make-up day, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>día laborable (día de recuperación, %1)</translation>
    </message>
    <message>
        <source>working day (%1 worked, public holiday, %2)</source>
        <extracomment>A public holiday of the region that the user works: the holiday&apos;s name and the region&apos;s code, as in &quot;working day (Spring Festival worked, public holiday, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>día laborable (se trabaja %1, festivo, %2)</translation>
    </message>
    <message>
        <source>working day (worked weekend day)</source>
        <extracomment>A weekend date that the user made a working day. Lower case: it follows a date.</extracomment>
        <translation>día laborable (fin de semana trabajado)</translation>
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
            <numerusform>%Ln día laborable</numerusform>
            <numerusform>%Ln días laborables</numerusform>
        </translation>
    </message>
    <message>
        <source>after %1 up to %2</source>
        <extracomment>The second line of the count: which days were counted, as the command line&apos;s --count counts them: those after the first date, up to and including the second.</extracomment>
        <translation>después del %1 hasta el %2</translation>
    </message>
</context>
</TS>
