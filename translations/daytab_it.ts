<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CountWorkingDaysDialog</name>
    <message>
        <source>Count Working Days</source>
        <extracomment>Title of the dialog that counts the working days between two dates.</extracomment>
        <translation>Conta giorni lavorativi</translation>
    </message>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days in the dialog.</extracomment>
        <translation>Giorni lavorativi contati</translation>
    </message>
    <message>
        <source>C&amp;ount</source>
        <extracomment>Button of the dialog: counts the working days between the two dates.</extracomment>
        <translation>C&amp;onta</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <extracomment>The first of the two dates to count between; &amp; marks the key (Alt+F).</extracomment>
        <translation>&amp;Dal:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <extracomment>The second of the two dates to count between; &amp; marks the key (Alt+T).</extracomment>
        <translation>&amp;Al:</translation>
    </message>
</context>
<context>
    <name>MonthViewAccessible</name>
    <message>
        <source>No date</source>
        <extracomment>What a screen reader says for an empty cell of the month view.</extracomment>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>non-working day</source>
        <extracomment>What a screen reader says after a weekday&apos;s name or a date: whether it is a working day. Lower case, as it follows the name.</extracomment>
        <translation>giorno non lavorativo</translation>
    </message>
    <message>
        <source>working day</source>
        <translation>giorno lavorativo</translation>
    </message>
    <message>
        <source>working day, other month</source>
        <translation>giorno lavorativo, altro mese</translation>
    </message>
    <message>
        <source>non-working day, other month</source>
        <translation>giorno non lavorativo, altro mese</translation>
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
        <translation>%1, oggi</translation>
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
        <translation>Non è una data. Inserire una data come %1.</translation>
    </message>
    <message>
        <source>The number of working days must lie from %1 to %2.</source>
        <translation>Il numero di giorni lavorativi deve essere compreso tra %1 e %2.</translation>
    </message>
</context>
<context>
    <name>daytab::CommandLine</name>
    <message>
        <source>Print the date N working days after each DATE, or after each date read from standard input, one a line, when no DATE is given.</source>
        <translation>Stampa la data che cade N giorni lavorativi dopo ogni DATE o, se non è indicata alcuna DATE, dopo ogni data letta dallo standard input, una per riga.</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The name of --add&apos;s and --subtract&apos;s value in --help: a count of working days.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Print the number of working days after FROM up to and including TO (negative when TO lies before FROM).</source>
        <translation>Stampa il numero di giorni lavorativi dopo FROM fino a TO compreso (negativo se TO precede FROM).</translation>
    </message>
    <message>
        <source>Read the weekend days and holidays from FILE instead of the file the window&apos;s Read reads.</source>
        <translation>Legge i giorni di fine settimana e le festività da FILE invece che dal file letto da «Carica» nella finestra.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of an option&apos;s value in --help: a file&apos;s name.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Print dates in the locale&apos;s short form instead of YYYY-MM-DD.</source>
        <translation>Stampa le date nella forma breve delle impostazioni locali invece che come YYYY-MM-DD.</translation>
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
        <translation>%1 non è una data; indicarla come YYYY-MM-DD o nella forma breve delle proprie impostazioni locali, ad esempio %2.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Provare «%1 --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file.</source>
        <translation>--settings richiede il nome di un file.</translation>
    </message>
    <message numerus="yes">
        <source>--count needs two dates, FROM and TO, not %Ln.</source>
        <translation>
            <numerusform>--count richiede due date, FROM e TO, non %Ln.</numerusform>
            <numerusform>--count richiede due date, FROM e TO, non %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>The count %1 is not a number from -32768 to 32767.</source>
        <translation>Il conteggio %1 non è un numero da -32768 a 32767.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and no holidays.</source>
        <translation>Nessun file di impostazioni %1; si conta con sabato e domenica liberi e senza festività.</translation>
    </message>
    <message>
        <source>Cannot write the answers to standard output.</source>
        <translation>Impossibile scrivere le risposte sullo standard output.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>A line of standard input, by its number, and what is wrong with it.</extracomment>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>Add the holidays of the iCalendar file FILE to the settings file, as the window&apos;s Save writes it.</source>
        <translation>Aggiunge le festività del file iCalendar FILE al file di impostazioni, così come lo scrive «Salva» nella finestra.</translation>
    </message>
    <message>
        <source>A-B</source>
        <extracomment>The name of --years&apos; value in --help: two years, the first and the last.</extracomment>
        <translation>A-B</translation>
    </message>
    <message>
        <source>Write the holidays of the settings file to the iCalendar file FILE.</source>
        <translation>Scrive le festività del file di impostazioni nel file iCalendar FILE.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off and no holidays.</source>
        <translation>Nessun file di impostazioni %1; si parte con sabato e domenica liberi e senza festività.</translation>
    </message>
    <message>
        <source>Print the date N working days before each DATE, or before each date read from standard input, one a line, when no DATE is given.</source>
        <translation>Stampa la data N giorni lavorativi prima di ogni DATE, o prima di ogni data letta dallo standard input, una per riga, se non è data alcuna DATE.</translation>
    </message>
    <message>
        <source>The start dates for --add and --subtract, or FROM and TO for --count.</source>
        <translation>Le date di inizio per --add e --subtract, oppure FROM e TO per --count.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 è indicato più di una volta.</translation>
    </message>
    <message>
        <source>%1 needs the name of one file.</source>
        <translation>%1 richiede il nome di un file.</translation>
    </message>
    <message>
        <source>%1 takes no dates: %2.</source>
        <translation>%1 non accetta date: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together. Only one of %3 can be given.</source>
        <translation>%1 e %2 non si possono usare insieme. Si può indicare solo una delle opzioni %3.</translation>
    </message>
    <message>
        <source>%1 belongs to no option. Give --add N or --count FROM TO before the dates, or --import FILE or --export FILE.</source>
        <translation>%1 non appartiene a nessuna opzione. Indicare --add N o --count FROM TO prima delle date, oppure --import FILE o --export FILE.</translation>
    </message>
    <message>
        <source>%1 is no option. A date that starts with &quot;-&quot; must follow &quot;--&quot;, as in: %2 --add 5 -- %3</source>
        <translation>%1 non è un’opzione. Una data che comincia con «-» deve seguire «--», così: %2 --add 5 -- %3</translation>
    </message>
    <message>
        <source>line %1 is too long: a line may hold at most %2 bytes.</source>
        <translation>la riga %1 è troppo lunga: una riga può contenere al massimo %2 byte.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --add counts forward, from the first working day on or after each date. To count back, use --subtract.</source>
        <translation>Il numero %1 vale come 0: --add conta in avanti, dal primo giorno lavorativo in o dopo ogni data. Per contare all’indietro, usare --subtract.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --subtract counts back, from the last working day on or before each date. To count forward, use --add.</source>
        <translation>Il numero %1 vale come 0: --subtract conta all’indietro, dall’ultimo giorno lavorativo in o prima di ogni data. Per contare in avanti, usare --add.</translation>
    </message>
    <message>
        <source>The date that lies N working days after each DATE, one a line.  A DATE on a weekend day or a holiday counts from the first working day after it; a count of 0 or less answers with that working day.  N is read as the window&apos;s count box reads it (the number at its start, a fraction cut off) and must lie from -32768 to 32767.</source>
        <translation>La data che cade N giorni lavorativi dopo ogni DATE, una per riga.  Una DATE in un giorno di fine settimana o festivo conta dal primo giorno lavorativo successivo; un conteggio di 0 o meno dà quel giorno lavorativo.  N viene letto come lo legge la casella del conteggio nella finestra (il numero all’inizio, senza la parte decimale) e deve essere compreso tra -32768 e 32767.</translation>
    </message>
    <message>
        <source>The date that lies N working days before each DATE, the mirror of --add: a DATE on a weekend day or a holiday counts from the last working day before it.</source>
        <translation>La data N giorni lavorativi prima di ogni DATE, l’inverso di --add: una DATE di fine settimana o festiva conta dall’ultimo giorno lavorativo precedente.</translation>
    </message>
    <message>
        <source>Writes the holidays as an iCalendar file, one whole-day event each.</source>
        <translation>Scrive le festività come file iCalendar, un evento di un giorno intero per ciascuna.</translation>
    </message>
    <message>
        <source>The number of working days after FROM up to and including TO; FROM itself is never counted.  Spreadsheet NETWORKDAYS counts FROM as well, and numpy&apos;s busday_count counts FROM but not TO, so their numbers can differ from this one by one.</source>
        <translation>Il numero di giorni lavorativi dopo FROM fino a TO compreso; FROM non viene mai contato.  GIORNI.LAVORATIVI.TOT dei fogli di calcolo conta anche FROM, e busday_count di numpy conta FROM ma non TO, quindi i loro numeri possono differire da questo di uno.</translation>
    </message>
    <message>
        <source>Answers the working-day calculator in the terminal, with the weekend days and holidays of the settings file.</source>
        <translation>Risponde nel terminale alla domanda del calcolo dei giorni lavorativi, con i giorni di fine settimana e le festività del file di impostazioni.</translation>
    </message>
    <message>
        <source>Dates are read as YYYY-MM-DD or in any form the window&apos;s start box reads in your locale.</source>
        <translation>Le date si leggono come YYYY-MM-DD o in qualsiasi forma che la casella della data di inizio legge nelle proprie impostazioni locali.</translation>
    </message>
    <message>
        <source>A date that starts with &quot;-&quot; goes after &quot;--&quot;.</source>
        <translation>Una data che comincia con «-» va dopo «--».</translation>
    </message>
    <message>
        <source>Without DATE, --add and --subtract read the dates from standard input and write one line for each line read: the answer, or an empty line when there is none, with the reason and the line&apos;s number on standard error.</source>
        <translation>Senza DATE, --add e --subtract leggono le date dallo standard input e scrivono una riga per ogni riga letta: la risposta, o una riga vuota quando non c’è, con il motivo e il numero della riga sullo standard error.</translation>
    </message>
    <message>
        <source>Without --settings the program reads the file the window&apos;s Read reads; when there is none it counts with Saturday and Sunday off and no holidays, and says so on standard error.</source>
        <translation>Senza --settings il programma legge il file letto da «Carica» nella finestra; se non c’è, conta con sabato e domenica liberi e senza festività, e lo segnala sullo standard error.</translation>
    </message>
    <message>
        <source>Without options the program opens its window; given only the name of an .ics file, it opens the window and imports the file&apos;s holidays there.</source>
        <translation>Senza opzioni il programma apre la sua finestra; con il solo nome di un file .ics apre la finestra e vi importa le festività del file.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every question was answered, 1 when the settings file cannot be read or a line of standard input got no answer, 2 for a wrong use of the options.</source>
        <translation>Stato di uscita: 0 se ogni domanda ha avuto risposta, 1 se il file di impostazioni non può essere letto o una riga dello standard input non ha avuto risposta, 2 per un uso errato delle opzioni.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie before %2.</source>
        <translation>%1 non ha risposta: cadrebbe prima del %2.</translation>
    </message>
    <message>
        <source>Adds the holidays of an iCalendar file to the settings file, all of them or none, and says how many were added, already listed or skipped.  Only the days in the years A to B count, or in this year and the next, of single events and repeating ones alike; the days outside are counted apart.  --years all takes every year the file&apos;s dates reach, a repeating event without an end up to 2050.  Properties that carry no dates and cannot be read (such as an empty DESCRIPTION) are left out and counted; a damaged date refuses the file and names its line.</source>
        <translation>Aggiunge le festività di un file iCalendar al file di impostazioni, tutte o nessuna, e indica quante sono state aggiunte, erano già nell’elenco o sono state saltate.  Contano solo i giorni degli anni da A a B, oppure di quest’anno e del prossimo, sia degli eventi singoli sia di quelli ricorrenti; i giorni al di fuori sono contati a parte.  --years all prende ogni anno raggiunto dalle date del file, e un evento ricorrente senza fine fino al 2050.  Le proprietà senza date che non si possono leggere (come una DESCRIPTION vuota) sono tralasciate e contate; una data danneggiata fa rifiutare il file e ne indica la riga.</translation>
    </message>
    <message>
        <source>The years %1 are in the wrong order: give the first year first, as in %2-%3.</source>
        <translation>Gli anni %1 sono nell’ordine sbagliato: indicare prima il primo anno, così: %2-%3.</translation>
    </message>
    <message>
        <source>It has no entry %1: it is not this program&apos;s window library.</source>
        <translation>Manca il punto di ingresso %1: non è la libreria della finestra di questo programma.</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 could not be loaded.
%2</source>
        <translation>Impossibile aprire la finestra: non è stato possibile caricare la sua libreria %1.
%2</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 is missing. It was looked for as %2. Install the program again, or copy the library beside the program.</source>
        <translation>Impossibile aprire la finestra: manca la sua libreria %1. È stata cercata come %2. Reinstallare il programma o copiare la libreria accanto al programma.</translation>
    </message>
    <message>
        <source>%1 lies outside the calendar, which runs from %2 to %3.</source>
        <translation>%1 è fuori dal calendario, che va dal %2 al %3.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie after %2.</source>
        <translation>%1 non ha risposta: cadrebbe dopo il %2.</translation>
    </message>
    <message>
        <source>Count the public holidays of the region CODE (such as DE-BY) instead of the settings file&apos;s region; none counts none.</source>
        <translation>Conta i giorni festivi della regione CODE (per esempio DE-BY) invece di quelli della regione del file di impostazioni; none non ne conta nessuno.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Write the region CODE into the settings file, as the window&apos;s Save writes it; none removes it.</source>
        <translation>Scrive la regione CODE nel file di impostazioni, come fa «Salva» nella finestra; none la toglie.</translation>
    </message>
    <message>
        <source>List the regions whose public holidays are built in: the code, the name and the years with data.</source>
        <translation>Elenca le regioni i cui giorni festivi sono inclusi: il codice, il nome e gli anni coperti.</translation>
    </message>
    <message>
        <source>--region does not go with %1.</source>
        <translation>--region non si usa con %1.</translation>
    </message>
    <message>
        <source>There are no public holidays for the region %1; give a code that --regions lists, such as DE-BY, or none.</source>
        <translation>Non ci sono giorni festivi per la regione %1; indicare un codice elencato da --regions, per esempio DE-BY, oppure none.</translation>
    </message>
    <message>
        <source>%1 is not a date: %2 is a %3, not a %4.</source>
        <translation>%1 non è una data: il %2 è %3, non %4.</translation>
    </message>
    <message>
        <source>Remove the holidays before DATE from the settings file, as the window&apos;s Save writes it, and say how many were removed.</source>
        <translation>Rimuove dal file di impostazioni le festività precedenti a DATE, come fa «Salva» nella finestra, e indica quante ne sono state rimosse.</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Removes every holiday before DATE, saves the settings file and says how many were removed.</source>
        <translation>Rimuove tutte le festività precedenti a DATE, salva il file delle impostazioni e indica quante ne sono state rimosse.</translation>
    </message>
    <message>
        <source>--import names each date it adds after the SUMMARY of its events (a date already listed keeps its own name) and then lists the dates added as --list does; --export writes each holiday&apos;s name as its event&apos;s SUMMARY.</source>
        <translation>--import dà a ogni data aggiunta il nome del SUMMARY dei suoi eventi (una data già in elenco mantiene il proprio nome) e poi elenca le date aggiunte come --list; --export scrive il nome di ogni festività come SUMMARY del suo evento.</translation>
    </message>
    <message>
        <source>Nothing to do: give --add N or --count FROM TO, --import FILE or --export FILE, --list or --remove-before DATE.</source>
        <translation>Niente da fare: indichi --add N o --count FROM TO, --import FILE o --export FILE, --list o --remove-before DATE.</translation>
    </message>
    <message>
        <source>Holidays removed: %1, still listed: %2</source>
        <translation>Festività rimosse: %1, ancora in elenco: %2</translation>
    </message>
    <message>
        <source>Print the holidays of the settings file, one a line: the date as YYYY-MM-DD, a tab, the weekday in English, a tab and the name; then the working days, each with a fourth field &quot;working&quot;.</source>
        <translation>Stampa le festività del file delle impostazioni, una per riga: la data come AAAA-MM-GG, una tabulazione, il giorno della settimana in inglese, una tabulazione e il nome; poi i giorni lavorativi, ciascuno con un quarto campo «working».</translation>
    </message>
    <message>
        <source>Make DATE a working day in the settings file, as the window&apos;s Working Day does: a weekend date or a public holiday becomes a working date.</source>
        <translation>Rende DATA un giorno lavorativo nel file delle impostazioni, come fa «Lavorativo» nella finestra: un giorno del fine settimana o un giorno festivo diventa un giorno lavorativo.</translation>
    </message>
    <message>
        <source>Make DATE a non-working day in the settings file, as the window&apos;s Non-Working Day does: a working date is taken off its list.</source>
        <translation>Rende DATA un giorno non lavorativo nel file delle impostazioni, come fa «Non lavorativo» nella finestra: un giorno lavorativo viene tolto dal suo elenco.</translation>
    </message>
    <message>
        <source>Prints the holidays, one a line: YYYY-MM-DD, a tab, the weekday in English, a tab and the holiday&apos;s name (empty when it has none).  Prints nothing when there are none.  The working days (weekend dates and public holidays that are worked) follow on lines of their own with a fourth field, &quot;working&quot;: 2026-02-14, Saturday, the name (&quot;Make-up day (CN)&quot; for a region&apos;s, empty for your own) and &quot;working&quot;, separated by tabs.</source>
        <translation>Stampa le festività, una per riga: AAAA-MM-GG, una tabulazione, il giorno della settimana in inglese, una tabulazione e il nome della festività (vuoto se non ne ha).  Non stampa nulla se non ce ne sono.  I giorni lavorativi (giorni del fine settimana e giorni festivi in cui si lavora) seguono su righe proprie con un quarto campo, «working»: 2026-02-14, Saturday, il nome («Make-up day (CN)» per quelli della regione, vuoto per i tuoi) e «working», separati da tabulazioni.</translation>
    </message>
    <message>
        <source>--work makes DATE a working day, as the window&apos;s Working Day does: a weekend date or a public holiday of the region becomes a working date, which --add, --subtract and --count then count; a holiday on DATE is taken off the list.  --no-work undoes it, as Non-Working Day does: a working date is taken off its list, and any other working day becomes a holiday.  Both save the settings file and say what DATE now is.</source>
        <translation>--work rende DATA un giorno lavorativo, come «Lavorativo» nella finestra: un giorno del fine settimana o un giorno festivo della regione diventa un giorno lavorativo, che --add, --subtract e --count poi contano; una festività in DATA viene tolta dall’elenco.  --no-work lo annulla, come «Non lavorativo»: un giorno lavorativo viene tolto dal suo elenco, e ogni altro giorno lavorativo diventa una festività.  Entrambi salvano il file delle impostazioni e dicono che cosa è ora DATA.</translation>
    </message>
    <message>
        <source>Cannot add more working days: the list holds %1 already. Remove some with --no-work first.</source>
        <translation>Impossibile aggiungere altri giorni lavorativi: l’elenco ne contiene già %1. Rimuovine prima alcuni con --no-work.</translation>
    </message>
    <message>
        <source>Cannot add more holidays: the list holds %1 already. Remove some with --remove-before first.</source>
        <translation>Impossibile aggiungere altre festività: l’elenco ne contiene già %1. Rimuovine prima alcune con --remove-before.</translation>
    </message>
    <message>
        <source>%1 is a working day.</source>
        <translation>%1 è un giorno lavorativo.</translation>
    </message>
    <message>
        <source>%1 is a non-working day.</source>
        <translation>%1 è un giorno non lavorativo.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s bank holidays too.</source>
        <translation>Con --region o --set-region: conta anche le festività bancarie della regione.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s optional days off too.</source>
        <translation>Con --region o --set-region: conta anche i giorni di riposo facoltativi della regione.</translation>
    </message>
    <message>
        <source>With a region, --add, --subtract and --count count its public holidays too, and warn when an answer lies outside the years with data or in years whose holidays are only estimated.  --list and --export give its public holidays after the list, in the years A to B or in this year and the next, each name followed by the code in brackets.  --bank-holidays and --optional-days count its bank holidays and optional days off too.</source>
        <translation>Con una regione, --add, --subtract e --count contano anche i suoi giorni festivi e avvisano quando una risposta cade fuori dagli anni con i dati o in anni i cui festivi sono solo stimati.  --list ed --export danno i suoi giorni festivi dopo l’elenco, negli anni da A a B o in quest’anno e nel prossimo, ogni nome seguito dal codice tra parentesi.  --bank-holidays e --optional-days contano anche le sue festività bancarie e i suoi giorni di riposo facoltativi.</translation>
    </message>
    <message>
        <source>Lists the regions whose public holidays are built in, from date-holidays and chinese-days: the ISO code, the name and the years with data, one a line, and for a region whose later years are estimated, the last year with official data.</source>
        <translation>Elenca le regioni i cui giorni festivi sono inclusi, presi da date-holidays e chinese-days: il codice ISO, il nome e gli anni coperti, una per riga, e per una regione i cui ultimi anni sono stimati, l’ultimo anno con dati ufficiali.</translation>
    </message>
    <message>
        <source>Writes the region into the settings file: its public holidays then count as non-working days, as a region chosen in the window does; with --bank-holidays or --optional-days, those days too.  --set-region none removes it.  --region CODE uses a region for one run, in place of the file&apos;s.</source>
        <translation>Scrive la regione nel file di impostazioni: i suoi giorni festivi contano allora come giorni non lavorativi, come per una regione scelta nella finestra; con --bank-holidays o --optional-days, anche quei giorni.  --set-region none la toglie.  --region CODE usa una regione per una sola esecuzione, al posto di quella del file.</translation>
    </message>
    <message>
        <source>%1 goes with --region or --set-region.</source>
        <translation>%1 va con --region o --set-region.</translation>
    </message>
    <message>
        <source>%1 needs a region, not none.</source>
        <translation>%1 richiede una regione, non none.</translation>
    </message>
    <message>
        <source>With --import: take the dates of the years A to B instead of this year and the next; a single year A takes that year alone; &quot;all&quot; takes every year the file&apos;s dates reach.</source>
        <translation>Con --import: prende le date degli anni da A a B invece che di quest’anno e del prossimo; un solo anno A prende solo quell’anno; «all» prende ogni anno raggiunto dalle date del file.</translation>
    </message>
    <message>
        <source>There is no calendar file &quot;%1&quot;.</source>
        <translation>Il file di calendario «%1» non esiste.</translation>
    </message>
    <message>
        <source>The calendar file &quot;%1&quot; cannot be read.</source>
        <translation>Il file di calendario «%1» non si può leggere.</translation>
    </message>
    <message>
        <source>The years %1 are neither one year nor two years from 1 to 9999, such as 2027 or 2027-2028.</source>
        <translation>%1 non è né un anno né due anni da 1 a 9999, come 2027 o 2027-2028.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>Nessun file di impostazioni %1; si conta con sabato e domenica liberi e le festività ufficiali di %2.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off, an empty holiday list and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>Nessun file di impostazioni %1; si parte con sabato e domenica liberi, un elenco di festività vuoto e le festività ufficiali di %2.</translation>
    </message>
    <message>
        <source>Subscribe to the calendar published at URL (https://, http:// or webcal://): fetch it, keep its days in the settings file and count them besides the holiday list.</source>
        <translation>Abbonarsi al calendario pubblicato all’indirizzo URL (https://, http:// o webcal://): scaricarlo, tenerne i giorni nel file delle impostazioni e contarli oltre all’elenco delle festività.</translation>
    </message>
    <message>
        <source>URL</source>
        <extracomment>The name of an option&apos;s value in --help: a web address.</extracomment>
        <translation>URL</translation>
    </message>
    <message>
        <source>List the subscribed calendars: the address, the name, the days kept, the last good fetch and the next one due.</source>
        <translation>Elencare i calendari sottoscritti: l’indirizzo, il nome, i giorni conservati, l’ultimo scaricamento riuscito e il prossimo previsto.</translation>
    </message>
    <message>
        <source>Fetch every subscribed calendar now and keep the new copies.</source>
        <translation>Scaricare ora ogni calendario sottoscritto e conservarne le nuove copie.</translation>
    </message>
    <message>
        <source>End the subscription to the calendar at URL.</source>
        <translation>Terminare l’abbonamento al calendario all’indirizzo URL.</translation>
    </message>
    <message>
        <source>Subscribes to a calendar that is published at an address, as companies, schools and governments publish their closing days: fetches it, says what it gives as --import does, and keeps the last good copy of its days in the settings file, apart from the holiday list.  Its days count as non-working days, in this year and the next at each fetch unless --years fixes the years.  --refresh fetches every subscription again (asking the server only for a changed copy); a fetch that fails or gives a broken calendar keeps the last good copy and says so.  --subscriptions lists them, --unsubscribe URL ends one.  --add, --subtract, --count and --list use the last good copies and never wait for the network.</source>
        <translation>Si abbona a un calendario pubblicato a un indirizzo, come aziende, scuole ed enti pubblicano i loro giorni di chiusura: lo scarica, dice che cosa dà come fa --import e tiene l’ultima copia buona dei suoi giorni nel file delle impostazioni, separata dall’elenco delle festività.  I suoi giorni contano come non lavorativi, per l’anno in corso e il successivo a ogni scaricamento, a meno che --years fissi gli anni.  --refresh scarica di nuovo ogni abbonamento (chiedendo al server solo una copia cambiata); uno scaricamento che fallisce o dà un calendario guasto conserva l’ultima copia buona e lo dice.  --subscriptions li elenca, --unsubscribe URL ne termina uno.  --add, --subtract, --count e --list usano le ultime copie buone e non aspettano mai la rete.</translation>
    </message>
    <message>
        <source>--years goes with --import, --export, --list and --subscribe only.</source>
        <translation>--years va solo con --import, --export, --list e --subscribe.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar at %1.</source>
        <translation>Abbonamento al calendario all’indirizzo %1 attivato.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar %1 at %2.</source>
        <translation>Abbonamento al calendario %1 all’indirizzo %2 attivato.</translation>
    </message>
    <message>
        <source>Days: %1 (%2)</source>
        <translation>Giorni: %1 (%2)</translation>
    </message>
    <message>
        <source>On your holiday list already: %1, on weekend days: %2</source>
        <translation>Già nel suo elenco delle festività: %1, in giorni del fine settimana: %2</translation>
    </message>
    <message>
        <source>They count besides your holiday list and take none of its room.</source>
        <translation>Contano oltre al suo elenco delle festività e non vi occupano posto.</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 non è un indirizzo di calendario: indicarne uno che inizi con https://, http:// o webcal://.</translation>
    </message>
    <message>
        <source>There are %1 subscriptions already, as many as the settings file keeps. Remove one with --unsubscribe first.</source>
        <translation>Ci sono già %1 abbonamenti, quanti il file delle impostazioni ne può tenere. Rimuoverne prima uno con --unsubscribe.</translation>
    </message>
    <message>
        <source>There are no subscriptions to refresh.</source>
        <translation>Non ci sono abbonamenti da aggiornare.</translation>
    </message>
    <message>
        <source>There is no subscription to %1.</source>
        <translation>Non c’è alcun abbonamento a %1.</translation>
    </message>
    <message>
        <source>The subscription to %1 was removed.</source>
        <translation>L’abbonamento a %1 è stato rimosso.</translation>
    </message>
    <message>
        <source>warning: there is no keyring to keep the password in: it is asked for again at each fetch.</source>
        <translation>avviso: non c&apos;è un portachiavi in cui conservare la password; verrà richiesta a ogni scaricamento.</translation>
    </message>
    <message>
        <source>Give the command on a terminal to type them; the password is then kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>Eseguire il comando in un terminale per digitarli; la password viene poi conservata nel portachiavi del desktop, mai nel file delle impostazioni.</translation>
    </message>
    <message>
        <source>The calendar at %1 asks for a user name and password.</source>
        <translation>Il calendario all&apos;indirizzo %1 richiede un nome utente e una password.</translation>
    </message>
    <message>
        <source>User name: </source>
        <extracomment>Asked on the terminal; the user name offered is in brackets, taken by pressing Enter.</extracomment>
        <translation>Nome utente: </translation>
    </message>
    <message>
        <source>User name [%1]: </source>
        <translation>Nome utente [%1]: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Password: </translation>
    </message>
    <message>
        <source>warning: public holidays of %1 are known for %2–%3 only; days outside those years are counted without them.</source>
        <extracomment>%1 a region&apos;s code, %2–%3 the years of its data.</extracomment>
        <translation>avviso: i giorni festivi di %1 sono noti solo per il periodo %2–%3; i giorni fuori da quegli anni sono contati senza di essi.</translation>
    </message>
    <message>
        <source>warning: the public holidays of %1 after %2 are estimated, as the official list for those years is not published yet; they are counted as the rules give them.</source>
        <extracomment>%1 a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>avviso: i giorni festivi di %1 dopo il %2 sono stimati, perché l’elenco ufficiale di quegli anni non è ancora pubblicato; sono contati come li danno le regole.</translation>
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
        <translation>Esci</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: writes the weekend days and holidays to the settings file. Short: the button is about 57 pixels wide.</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: loads the weekend days and holidays from the settings file, in place of those the window shows. Short: the button is about 57 pixels wide.</extracomment>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Previous year</source>
        <extracomment>What a screen reader says for the buttons &quot;&lt;&lt;&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; and &quot;&gt;&gt;&quot;.</extracomment>
        <translation>Anno precedente</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Anno successivo</translation>
    </message>
    <message>
        <source>Month/Year</source>
        <extracomment>Stands in the month title only until the first month is shown.</extracomment>
        <translation>Mese/Anno</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Vista mensile</translation>
    </message>
    <message>
        <source>Make</source>
        <extracomment>Caption of the frame that holds the two choices &quot;Working Day&quot; and &quot;Non-Working Day&quot;: a click on one makes the selected day or weekday that (as in &quot;Make it a working day&quot;). One short word or two.</extracomment>
        <translation>Segna come</translation>
    </message>
    <message>
        <source>Working Day</source>
        <extracomment>A choice that makes the selected date, or every such weekday, a working day. At most about 89 pixels wide.</extracomment>
        <translation>Lavorativo</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <extracomment>A choice that makes the selected date a holiday, or every such weekday a weekend day. At most about 89 pixels wide.</extracomment>
        <translation>Non lavorativo</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <extracomment>What a screen reader says for the arrow that marks the status of the selection.</extracomment>
        <translation>Mostrato come giorno lavorativo</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>Mostrato come giorno non lavorativo</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <extracomment>Caption of the frame of the calculator: a start date plus a number of working days gives the resulting date. At most about 110 pixels.</extracomment>
        <translation>Calcolo giorni lavorativi</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>Between the start date above it and the number of working days below it: the start date plus that many working days. About 41 pixels.</extracomment>
        <translation>più</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>Numero di giorni lavorativi</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <extracomment>Stands after the box with the number of working days, as the unit of that number (&quot;5 working days&quot;). About 57 pixels.</extracomment>
        <translation>giorni lav.</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>Data risultante</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <extracomment>The holiday list is full (it holds at most 100 dates).</extracomment>
        <translation>Impossibile aggiungere altre festività.</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Title of the box that says the list of working dates is full.
----------
Title of the box that says the holiday list is full.</extracomment>
        <translation>Avviso</translation>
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
        <translation>Stato attuale della selezione</translation>
    </message>
    <message>
        <source>Cannot Add More Working Days</source>
        <extracomment>The list of working dates is full (it holds at most 100 dates).</extracomment>
        <translation>Impossibile aggiungere altri giorni lavorativi.</translation>
    </message>
    <message>
        <source>Mark Every %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a working day: &quot;Mark Every Saturday Working&quot;.</extracomment>
        <translation>Segna ogni %1 come giorno lavorativo</translation>
    </message>
    <message>
        <source>Mark Every %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a weekend day: &quot;Mark Every Saturday Non-Working&quot;.</extracomment>
        <translation>Segna ogni %1 come giorno non lavorativo</translation>
    </message>
    <message>
        <source>Mark %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a working day: &quot;Mark 14/02/2026 Working&quot;.</extracomment>
        <translation>Segna il %1 come giorno lavorativo</translation>
    </message>
    <message>
        <source>Mark %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a non-working day: &quot;Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Segna il %1 come giorno non lavorativo</translation>
    </message>
    <message>
        <source>Holiday List…</source>
        <translation>Elenco delle festività…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::FileQuestions</name>
    <message>
        <source>%1 holds 1 holiday and a weekend that this window has not read.</source>
        <translation>%1 contiene 1 festività e giorni di fine settimana che questa finestra non ha caricato.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays and a weekend that this window has not read.</source>
        <translation>
            <numerusform>%1 contiene %Ln festività e giorni di fine settimana che questa finestra non ha caricato.</numerusform>
            <numerusform>%1 contiene %Ln festività e giorni di fine settimana che questa finestra non ha caricato.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds 1 holiday that this window has not read.</source>
        <translation>%1 contiene 1 festività che questa finestra non ha caricato.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays that this window has not read.</source>
        <translation>
            <numerusform>%1 contiene %Ln festività che questa finestra non ha caricato.</numerusform>
            <numerusform>%1 contiene %Ln festività che questa finestra non ha caricato.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds a weekend that this window has not read.</source>
        <translation>%1 contiene giorni di fine settimana che questa finestra non ha caricato.</translation>
    </message>
    <message>
        <source>%1 gives 1 holiday another name than this window does.</source>
        <translation>%1 dà a 1 festività un nome diverso da quello di questa finestra.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %Ln holidays other names than this window does.</source>
        <translation>
            <numerusform>%1 dà a %Ln festività un nome diverso da quello di questa finestra.</numerusform>
            <numerusform>%1 dà a %Ln festività nomi diversi da quelli di questa finestra.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no region, unlike this window.</source>
        <translation>%1 non contiene alcuna regione, a differenza di questa finestra.</translation>
    </message>
    <message>
        <source>%1 holds the region %2, which this window has not read.</source>
        <translation>%1 contiene la regione %2, che questa finestra non ha caricato.</translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the holidays that this window shows.</source>
        <translation>
            <numerusform>%1 non contiene più %Ln delle festività mostrate da questa finestra.</numerusform>
            <numerusform>%1 non contiene più %Ln delle festività mostrate da questa finestra.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed since this window last read or saved it.</source>
        <translation>%1 è cambiato dall’ultima volta che questa finestra lo ha caricato o salvato.</translation>
    </message>
    <message>
        <source>Merge and Save keeps the changes of both. Replace writes only what this window shows.</source>
        <translation>«Unisci e salva» mantiene le modifiche di entrambi. «Sostituisci» scrive solo ciò che mostra questa finestra.</translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln holidays, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>Impossibile unire: insieme conterebbero %Ln festività, più delle %1 che l’elenco può contenere. «Sostituisci» scrive solo ciò che mostra questa finestra.</numerusform>
            <numerusform>Impossibile unire: insieme conterebbero %Ln festività, più delle %1 che l’elenco può contenere. «Sostituisci» scrive solo ciò che mostra questa finestra.</numerusform>
        </translation>
    </message>
    <message>
        <source>The two cannot be merged: together they would make all seven days of the week weekend days. Replace writes only what this window shows.</source>
        <translation>Impossibile unire: insieme renderebbero tutti e sette i giorni della settimana giorni di fine settimana. «Sostituisci» scrive solo ciò che mostra questa finestra.</translation>
    </message>
    <message>
        <source>Replace writes the settings this window shows in its place. Cancel leaves the file as it is.</source>
        <translation>«Sostituisci» scrive al suo posto le impostazioni mostrate da questa finestra. «Annulla» lascia il file com’è.</translation>
    </message>
    <message>
        <source>Merge and Save</source>
        <extracomment>Button: writes the window&apos;s changes and the file&apos;s together into the file.</extracomment>
        <translation>Unisci e salva</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button: writes what the window shows over the file, dropping the file&apos;s changes.</extracomment>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and read the file?</source>
        <translation>Scartare le modifiche non salvate e caricare il file?</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and loads the settings file, as the window&apos;s &quot;Read&quot; button does; use the same word as that button.</extracomment>
        <translation>Carica</translation>
    </message>
    <message>
        <source>The weekend days or holidays have changed since they were last saved or read. Save them before the program ends?</source>
        <translation>I giorni di fine settimana o le festività sono cambiati dall’ultimo salvataggio o caricamento. Salvarli prima di uscire?</translation>
    </message>
    <message>
        <source>%1 holds 1 working day that this window has not read.</source>
        <translation>%1 contiene 1 giorno lavorativo che questa finestra non ha caricato.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln working days that this window has not read.</source>
        <translation>
            <numerusform>%1 contiene %Ln giorno lavorativo che questa finestra non ha caricato.</numerusform>
            <numerusform>%1 contiene %Ln giorni lavorativi che questa finestra non ha caricato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the working days that this window shows.</source>
        <translation>
            <numerusform>%1 non contiene più %Ln dei giorni lavorativi mostrati da questa finestra.</numerusform>
            <numerusform>%1 non contiene più %Ln dei giorni lavorativi mostrati da questa finestra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln working days, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>Non è possibile unirli: insieme elencherebbero %Ln giorno lavorativo, più dei %1 che l’elenco può contenere. Sostituisci scrive solo ciò che mostra questa finestra.</numerusform>
            <numerusform>Non è possibile unirli: insieme elencherebbero %Ln giorni lavorativi, più dei %1 che l’elenco può contenere. Sostituisci scrive solo ciò che mostra questa finestra.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was saved. Create that file again, or remove the link so that Save writes a file of its own in its place, then save again.</source>
        <translation>Non è stato salvato nulla. Ricreare quel file, oppure rimuovere il collegamento perché Salva scriva al suo posto un file proprio, poi salvare di nuovo.</translation>
    </message>
    <message>
        <source>%1 holds subscribed calendars, or copies of them, that this window has not read.</source>
        <translation>%1 contiene calendari sottoscritti, o loro copie, che questa finestra non ha letto.</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and open %1?</source>
        <extracomment>%1 the settings file to open.</extracomment>
        <translation>Scartare le modifiche non salvate e aprire %1?</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and opens another settings file, as &quot;Open Settings File…&quot; in the month view&apos;s menu does.</extracomment>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendar</name>
    <message>
        <source>(without a name)</source>
        <translation>(senza nome)</translation>
    </message>
    <message>
        <source>Skipped, events with times of day (meetings): %1</source>
        <translation>Saltati, eventi con orario (riunioni): %1</translation>
    </message>
    <message>
        <source>Skipped, cancelled events: %1</source>
        <translation>Saltati, eventi annullati: %1</translation>
    </message>
    <message>
        <source>Skipped, events without a date: %1</source>
        <translation>Saltati, eventi senza data: %1</translation>
    </message>
    <message>
        <source>Skipped, dates before the year 1 or after the year 9999: %1</source>
        <translation>Saltate, date prima dell’anno 1 o dopo l’anno 9999: %1</translation>
    </message>
    <message>
        <source>Cannot import holidays from the calendar file &quot;%1&quot;.
%2</source>
        <translation>Impossibile importare festività dal file di calendario «%1».
%2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, too large for a calendar of holidays. Export fewer years from the calendar program, then import that file.</source>
        <translation>Il file supera %1 MB, troppo per un calendario di festività. Esportare meno anni dal programma di calendario, quindi importare quel file.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it holds no calendar that can be read. Choose an .ics file exported by a calendar program.</source>
        <translation>Il file non è un file iCalendar: non contiene alcun calendario leggibile. Scegliere un file .ics esportato da un programma di calendario.</translation>
    </message>
    <message>
        <source>The file&apos;s parts lie inside one another more deeply than in any calendar, so it is not read. Choose an .ics file exported by a calendar program.</source>
        <translation>Le parti del file sono annidate più a fondo che in qualsiasi calendario, quindi non viene letto. Scegliere un file .ics esportato da un programma di calendario.</translation>
    </message>
    <message>
        <source>The calendar in the file holds no events, so there are no dates to import.</source>
        <translation>Il calendario nel file non contiene eventi, quindi non ci sono date da importare.</translation>
    </message>
    <message>
        <source>Holidays added: %1</source>
        <translation>Festività aggiunte: %1</translation>
    </message>
    <message>
        <source>Already listed: %1</source>
        <translation>Già nell’elenco: %1</translation>
    </message>
    <message>
        <source>Holidays imported from the calendar file &quot;%1&quot;.
%2</source>
        <translation>Festività importate dal file di calendario «%1».
%2</translation>
    </message>
    <message>
        <source>Non-working day</source>
        <translation>Giorno non lavorativo</translation>
    </message>
    <message>
        <source>Cannot export the holidays to the calendar file &quot;%1&quot;.
%2</source>
        <translation>Impossibile esportare le festività nel file di calendario «%1».
%2</translation>
    </message>
    <message>
        <source>Skipped, events that end before they start: %1</source>
        <translation>Saltati, eventi che finiscono prima di iniziare: %1</translation>
    </message>
    <message>
        <source>Skipped, events with a negative length (DURATION): %1</source>
        <translation>Saltati, eventi con durata negativa (DURATION): %1</translation>
    </message>
    <message>
        <source>Skipped, events and other parts after the end of the calendar (END:VCALENDAR): %1</source>
        <translation>Saltati, eventi e altre parti dopo la fine del calendario (END:VCALENDAR): %1</translation>
    </message>
    <message>
        <source>Skipped, dates outside %1: %2</source>
        <translation>Saltate, date al di fuori di %1: %2</translation>
    </message>
    <message>
        <source>Properties that could not be read, ignored: %1</source>
        <translation>Proprietà che non si sono potute leggere, tralasciate: %1</translation>
    </message>
    <message>
        <source>Events that repeat without an end were counted up to %1.</source>
        <translation>Gli eventi ricorrenti senza fine sono stati contati fino al %1.</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 alla riga %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>The reading of the file was stopped.</source>
        <translation>La lettura del file è stata interrotta.</translation>
    </message>
    <message>
        <source>Part of the event &quot;%1&quot; cannot be read%2, so its dates are not certain. Correct the file or export it again.</source>
        <translation>Una parte dell’evento «%1» non si può leggere%2, quindi le sue date non sono certe. Correggete il file o esportatelo di nuovo.</translation>
    </message>
    <message>
        <source>Part of the time zone &quot;%1&quot; cannot be read%2, so the dates of its events are not certain. Correct the file or export it again.</source>
        <translation>Una parte del fuso orario «%1» non si può leggere%2, quindi le date dei suoi eventi non sono certe. Correggete il file o esportatelo di nuovo.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; names a day or time that does not exist%2, such as a 13th month or 30 February. Correct the file or export it again.</source>
        <translation>L’evento «%1» indica un giorno o un’ora che non esiste%2, come un 13º mese o il 30 febbraio. Correggete il file o esportatelo di nuovo.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; repeats in a way that cannot be imported%2: more than one rule, an exception rule (EXRULE), repeats within a day, or extra periods. Export the calendar with single dates, or remove that event.</source>
        <translation>L’evento «%1» si ripete in un modo che non si può importare%2: più di una regola, una regola di eccezione (EXRULE), ripetizioni nell’arco di un giorno o periodi aggiuntivi. Esportate il calendario con date singole, oppure togliete quell’evento.</translation>
    </message>
    <message>
        <source>The file holds repeating events (&quot;%1&quot;%2), and their dates can only be worked out within the years %3 to %4. Choose years within them.</source>
        <translation>Il file contiene eventi ricorrenti («%1»%2), e le loro date si possono calcolare solo negli anni da %3 a %4. Scegliete anni compresi tra questi.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the event &quot;%1&quot;%2 repeats too often to be worked out for so many years. Choose fewer years, or export fewer events.</source>
        <translation>Questo calendario richiede troppo tempo per essere sviluppato: l’evento «%1»%2 si ripete troppo spesso per essere calcolato su tanti anni. Scegliete meno anni, oppure esportate meno eventi.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the time zone &quot;%1&quot;%2 changes its clocks far more often than any real time zone. Correct the file or export it again.</source>
        <translation>Questo calendario richiede troppo tempo per essere sviluppato: il fuso orario «%1»%2 cambia l’ora molto più spesso di qualsiasi fuso reale. Correggete il file o esportatelo di nuovo.</translation>
    </message>
    <message>
        <source>Dates in the file: %1, not listed yet: %2.</source>
        <translation>Date nel file: %1, non ancora nell’elenco: %2.</translation>
    </message>
    <message>
        <source>By year: %1.</source>
        <translation>Per anno: %1.</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2. Nothing was added.</source>
        <translation>Posti liberi nell’elenco delle festività: %1 su %2. Non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>Fewer years will fit: choose fewer years.</source>
        <translation>Meno anni ci staranno: scegliete meno anni.</translation>
    </message>
    <message>
        <source>Not even one year&apos;s dates fit: remove holidays from the list first.</source>
        <translation>Nemmeno le date di un solo anno ci stanno: togliete prima delle festività dall’elenco.</translation>
    </message>
    <message>
        <source>This is a folder, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>Questa è una cartella, non un file di calendario. Indicare invece il nome di un file .ics.</translation>
    </message>
    <message>
        <source>This is a named pipe, a device or a socket, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>Questa è una pipe con nome, un dispositivo o un socket, non un file di calendario. Indicare invece il nome di un file .ics.</translation>
    </message>
    <message>
        <source>Working days in the file: %1, not listed yet: %2.</source>
        <translation>Giorni lavorativi nel file: %1, non ancora in elenco: %2.</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2. Nothing was added.</source>
        <translation>Posti liberi nell’elenco dei giorni lavorativi: %1 su %2. Non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>Choose fewer years, or remove working days from the list first.</source>
        <translation>Scegli meno anni, oppure rimuovi prima alcuni giorni lavorativi dall’elenco.</translation>
    </message>
    <message>
        <source>Working days added: %1</source>
        <translation>Giorni lavorativi aggiunti: %1</translation>
    </message>
    <message>
        <source>Working days already listed: %1</source>
        <translation>Giorni lavorativi già in elenco: %1</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Giorno lavorativo</translation>
    </message>
    <message>
        <source>a yearly rule with BYMONTHDAY but without BYMONTH cannot be expanded correctly here</source>
        <translation>una regola annuale con BYMONTHDAY ma senza BYMONTH non si può sviluppare correttamente qui</translation>
    </message>
    <message>
        <source>a negative BYMONTHDAY in a daily rule cannot be expanded correctly here</source>
        <translation>un BYMONTHDAY negativo in una regola giornaliera non si può sviluppare correttamente qui</translation>
    </message>
    <message>
        <source>BYSETPOS in a weekly rule cannot be expanded correctly here</source>
        <translation>BYSETPOS in una regola settimanale non si può sviluppare correttamente qui</translation>
    </message>
    <message>
        <source>BYYEARDAY together with BYMONTH cannot be expanded correctly here</source>
        <translation>BYYEARDAY insieme a BYMONTH non si può sviluppare correttamente qui</translation>
    </message>
    <message>
        <source>BYWEEKNO with a week at the turn of the year, a week counted from the end of the year, or without BYDAY cannot be expanded correctly here</source>
        <translation>BYWEEKNO con una settimana a cavallo di due anni, una settimana contata dalla fine dell’anno o senza BYDAY non si può sviluppare correttamente qui</translation>
    </message>
    <message>
        <source>the rule does not give the event&apos;s own start (DTSTART), which is always its first date</source>
        <translation>la regola non dà l’inizio stesso dell’evento (DTSTART), che è sempre la sua prima data</translation>
    </message>
    <message>
        <source>The calendar library crashed.</source>
        <translation>La libreria dei calendari si è bloccata.</translation>
    </message>
    <message>
        <source>It took too long.</source>
        <translation>Ha richiesto troppo tempo.</translation>
    </message>
    <message>
        <source>It needed too much memory.</source>
        <translation>Ha richiesto troppa memoria.</translation>
    </message>
    <message>
        <source>Its answer was too long.</source>
        <translation>La sua risposta era troppo lunga.</translation>
    </message>
    <message>
        <source>Its answer could not be understood.</source>
        <translation>La sua risposta non era comprensibile.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Non è stato possibile avviarlo.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; cannot be imported%2: %3. Export the calendar with single dates, or remove that event.</source>
        <translation>L’evento «%1» non si può importare%2: %3. Esportate il calendario con date singole, oppure togliete quell’evento.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped on the rule on line %1 (%2). %3 Nothing was changed. Remove that event, or export the calendar again.</source>
        <translation>Non è stato possibile leggere questo calendario: il programma di lettura si è fermato sulla regola alla riga %1 (%2). %3 Non è stato cambiato nulla. Togliete quell’evento, oppure esportate di nuovo il calendario.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped. %1 Nothing was changed. Export the calendar again, or choose another file.</source>
        <translation>Non è stato possibile leggere questo calendario: il programma di lettura si è fermato. %1 Non è stato cambiato nulla. Esportate di nuovo il calendario, oppure scegliete un altro file.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates.</source>
        <translation>Niente da importare: il file non contiene date di giornata intera.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates in %1.</source>
        <translation>Niente da importare: il file non contiene date di giornata intera nel %1.</translation>
    </message>
    <message>
        <source>The file&apos;s dates do not fit even for one year: each year gives more than the %1 dates the list can hold.</source>
        <translation>Le date del file non ci stanno nemmeno per un solo anno: ogni anno ne dà più delle %1 che l’elenco può contenere.</translation>
    </message>
    <message>
        <source>The calendar ends before its END:VCALENDAR line: it came cut off.</source>
        <translation>Il calendario finisce prima della sua riga END:VCALENDAR: è arrivato troncato.</translation>
    </message>
    <message>
        <source>The calendar gives %1 days for %2, more than the %3 a subscription can keep. Subscribe for fewer years.</source>
        <translation>Il calendario dà %1 giorni per %2, più dei %3 che un abbonamento può tenere. Abbonarsi per meno anni.</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendarActions</name>
    <message>
        <source>Import holidays from calendar file…</source>
        <translation>Importa festività da file di calendario…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Export holidays to calendar file…</source>
        <translation>Esporta festività in file di calendario…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.ics)&quot; as it is.</extracomment>
        <translation>File iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>holidays.ics</source>
        <extracomment>The name the export dialog offers for the new file; keep &quot;.ics&quot;.</extracomment>
        <translation>festivita.ics</translation>
    </message>
    <message>
        <source>Import holidays from calendar file</source>
        <translation>Importa festività da file di calendario</translation>
    </message>
    <message>
        <source>Export holidays to calendar file</source>
        <translation>Esporta festività in file di calendario</translation>
    </message>
    <message>
        <source>1 holiday added.</source>
        <extracomment>Told to a screen reader once an import has added its dates.</extracomment>
        <translation>Aggiunta 1 festività.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays added.</source>
        <translation>
            <numerusform>Aggiunta %Ln festività.</numerusform>
            <numerusform>Aggiunte %Ln festività.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscribe to Calendar…</source>
        <translation>Abbonarsi a un calendario…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>Fetches the subscribed calendars again.</extracomment>
        <translation>Aggiorna</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Import Holidays from %1</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for an import: &quot;Import Holidays from holidays.ics&quot; (the file&apos;s name).</extracomment>
        <translation>Importa festività da %1</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListDialog</name>
    <message>
        <source>Remove Before</source>
        <translation>Rimuovi prima di</translation>
    </message>
    <message>
        <source>Remove every holiday &amp;before:</source>
        <translation>Rimuovi tutte le festività &amp;prima del:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Buttons of the holiday list. &quot;&amp;&quot; goes before the letter that Alt presses the button with: a letter of the translated caption that the other buttons do not use. Remove: removes the selected holidays.</extracomment>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Remove &amp;Before…</source>
        <extracomment>Opens a question for a date and removes every holiday before it.</extracomment>
        <translation>Rimuovi &amp;prima di…</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <extracomment>Shows the selected holiday&apos;s month in the window.</extracomment>
        <translation>Mo&amp;stra</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festività</translation>
    </message>
    <message>
        <source>No holiday lies before %1.</source>
        <translation>Nessuna festività cade prima del %1.</translation>
    </message>
    <message>
        <source>Remove the holiday before %1?</source>
        <extracomment>The one holiday that lies before the date %1: the question whether to remove it.</extracomment>
        <translation>Rimuovere la festività precedente al %1?</translation>
    </message>
    <message numerus="yes">
        <source>Remove the %Ln holidays before %1?</source>
        <extracomment>%Ln holidays lie before the date %1: the question whether to remove them.</extracomment>
        <translation>
            <numerusform>Rimuovere la %Ln festività precedente al %1?</numerusform>
            <numerusform>Rimuovere le %Ln festività precedenti al %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>1 stays listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: one holiday would be left.</extracomment>
        <translation>Ne resta in elenco 1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: how many would be left.</extracomment>
        <translation>
            <numerusform>Ne resta in elenco %Ln.</numerusform>
            <numerusform>Ne restano in elenco %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 holiday removed. %1</source>
        <extracomment>Told to a screen reader after one holiday was removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>Rimossa 1 festività. %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays removed. %1</source>
        <extracomment>Told to a screen reader after holidays were removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>
            <numerusform>Rimossa %Ln festività. %1</numerusform>
            <numerusform>Rimosse %Ln festività. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Holidays</source>
        <extracomment>The holiday list dialog&apos;s pages: the holidays, and the dates that are worked although they are weekend days or public holidays.</extracomment>
        <translation>&amp;Festività</translation>
    </message>
    <message>
        <source>&amp;Working Days</source>
        <translation>&amp;Giorni lavorativi</translation>
    </message>
    <message>
        <source>Edit Holiday List</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for what was done in the dialog Holidays: names changed, holidays removed.</extracomment>
        <translation>Modifica l’elenco delle festività</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListModel</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>%1 of %2 holidays listed</source>
        <extracomment>Above the table of holidays: how many are listed of the most the list takes, e.g. &quot;23 of 100 holidays listed&quot;.</extracomment>
        <translation>%1 festività in elenco su %2</translation>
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
        <translation>Importa festività</translation>
    </message>
    <message>
        <source>Calendar file: %1</source>
        <translation>File di calendario: %1</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Stands before the first year whose dates are imported (a number box).</extracomment>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Stands before the last year whose dates are imported (a number box).</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Button: adds the dates shown to the holiday list.</extracomment>
        <translation>Importa</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e altre %1</translation>
    </message>
    <message>
        <source>New: %1, already listed: %2, on weekend days: %3, outside %4: %5</source>
        <translation>Nuove: %1, già nell’elenco: %2, in giorni del fine settimana: %3, al di fuori di %4: %5</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2.</source>
        <translation>Posti liberi nell’elenco delle festività: %1 su %2.</translation>
    </message>
    <message>
        <source>Every one of these dates is listed already.</source>
        <translation>Tutte queste date sono già nell’elenco.</translation>
    </message>
    <message>
        <source>Reading the calendar file</source>
        <extracomment>What a screen reader says for the progress bar of the import&apos;s preview.</extracomment>
        <translation>Lettura del file di calendario</translation>
    </message>
    <message>
        <source>Dates in the file</source>
        <extracomment>What a screen reader says for the list of the dates the file gives.</extracomment>
        <translation>Date nel file</translation>
    </message>
    <message>
        <source>(working day)</source>
        <extracomment>In the import&apos;s list of dates, after a date that the file gives as a working day (a make-up working day), not a holiday.</extracomment>
        <translation>(giorno lavorativo)</translation>
    </message>
    <message>
        <source>Working days: %1, new: %2</source>
        <extracomment>In the import&apos;s preview: the dates the file gives as working days (make-up working days), which go into the list of working days.</extracomment>
        <translation>Giorni lavorativi: %1, nuovi: %2</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2.</source>
        <translation>Posti liberi nell’elenco dei giorni lavorativi: %1 su %2.</translation>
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
        <translation>Scorciatoie da tastiera</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The columns of the list of keyboard shortcuts.</extracomment>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Anywhere in the window</source>
        <translation>Ovunque nella finestra</translation>
    </message>
    <message>
        <source>In the month view, while it has the focus</source>
        <translation>Nella vista mensile, quando ha il focus</translation>
    </message>
</context>
<context>
    <name>daytab::LockWait</name>
    <message>
        <source>Save goes on as soon as it has finished.</source>
        <translation>Il salvataggio prosegue non appena l’altro programma ha finito.</translation>
    </message>
    <message>
        <source>DAYTAB</source>
        <translation>DAYTAB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>&amp;Oggi</translation>
    </message>
    <message>
        <source>&amp;Week Numbers</source>
        <translation>Numeri di &amp;settimana</translation>
    </message>
    <message>
        <source>&amp;Count Working Days…</source>
        <translation>&amp;Conta giorni lavorativi…</translation>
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
        <translation>Il giorno prima o dopo; nella riga dei giorni della settimana, il giorno accanto</translation>
    </message>
    <message>
        <source>The same weekday a week before or after; up from the first week, the weekday row</source>
        <translation>Lo stesso giorno una settimana prima o dopo; verso l’alto dalla prima settimana, la riga dei giorni della settimana</translation>
    </message>
    <message>
        <source>The month before or after</source>
        <translation>Il mese precedente o successivo</translation>
    </message>
    <message>
        <source>The year before or after</source>
        <translation>L’anno precedente o successivo</translation>
    </message>
    <message>
        <source>The first or last day of the month</source>
        <translation>Il primo o l’ultimo giorno del mese</translation>
    </message>
    <message>
        <source>Selects the day or the weekday, as a click does</source>
        <translation>Seleziona il giorno o il giorno della settimana, come un clic</translation>
    </message>
    <message>
        <source>Opens the month view&apos;s menu</source>
        <extracomment>In the list of keyboard shortcuts: what the Menu key and Shift+F10 do.</extracomment>
        <translation>Apre il menu della vista mensile</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a day</source>
        <translation>Estende i giorni da contare dal giorno selezionato di un giorno</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a week</source>
        <translation>Estende i giorni da contare dal giorno selezionato di una settimana</translation>
    </message>
</context>
<context>
    <name>daytab::PrintActions</name>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Stampa…</translation>
    </message>
    <message>
        <source>E&amp;xport PDF…</source>
        <translation>E&amp;sporta in PDF…</translation>
    </message>
    <message>
        <source>What do you want to print?</source>
        <translation>Che cosa stampare?</translation>
    </message>
    <message>
        <source>&amp;Year Planner %1</source>
        <extracomment>A button: the whole year of the month shown, on one page. %1 is the year.</extracomment>
        <translation>&amp;Calendario annuale %1</translation>
    </message>
    <message>
        <source>&amp;Month: %1</source>
        <extracomment>A button: only the month shown. %1 is the month and its year, &quot;March 2027&quot;.</extracomment>
        <translation>&amp;Mese: %1</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.
%2</source>
        <translation>Impossibile scrivere il file PDF «%1».
%2</translation>
    </message>
    <message>
        <source>PDF file written: %1</source>
        <extracomment>Told to a screen reader once the PDF file is written; %1 is its name.</extracomment>
        <translation>File PDF salvato: %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>Esporta in PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
</context>
<context>
    <name>daytab::Printout</name>
    <message>
        <source>Holidays and working days</source>
        <extracomment>The heading of the list of named days beside a printed month or year: the holidays with a name, the region&apos;s public holidays and the working days by exception.</extracomment>
        <translation>Festività e giorni lavorativi</translation>
    </message>
</context>
<context>
    <name>daytab::RangeCount</name>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days between two dates selected in the month view.</extracomment>
        <translation>Giorni lavorativi contati</translation>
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
        <translation>Giorni festivi</translation>
    </message>
    <message>
        <source>Search by country, region or code</source>
        <translation>Cerca per paese, regione o codice</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>What a screen reader says for the search box of the list of regions.</extracomment>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regioni</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first entry of the list of regions: no region, no public holidays.</extracomment>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the list of a region&apos;s public holidays: the date and the holiday&apos;s name.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Use its weekend days too</source>
        <translation>Usare anche i suoi giorni di fine settimana</translation>
    </message>
    <message>
        <source>No public holidays are counted; only the weekend days and your own list.</source>
        <translation>Non si contano giorni festivi; solo i giorni di fine settimana e il proprio elenco.</translation>
    </message>
    <message>
        <source>Years with data: %1–%2</source>
        <translation>Anni con dati: %1–%2</translation>
    </message>
    <message>
        <source>Public holidays in %1:</source>
        <translation>Giorni festivi nel %1:</translation>
    </message>
    <message>
        <source>%1 (observed)</source>
        <translation>%1 (spostato)</translation>
    </message>
    <message>
        <source>Its weekend days: %1</source>
        <translation>I suoi giorni di fine settimana: %1</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <extracomment>What a screen reader says for the button that empties the search box.</extracomment>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a row of a region&apos;s public holidays: the date and the holiday&apos;s name (&quot;Mon 29 Mar: Easter Monday&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No public holidays are counted now.</source>
        <extracomment>Told to a screen reader once &quot;None&quot; is chosen in Public Holidays.</extracomment>
        <translation>Ora non si contano giorni festivi ufficiali.</translation>
    </message>
    <message>
        <source>Public holidays of %1 are counted now.</source>
        <extracomment>Told to a screen reader once a region is chosen in Public Holidays: its name as the list shows it, &quot;Germany – Bavaria (DE-BY)&quot;.</extracomment>
        <translation>Ora si contano i giorni festivi di %1.</translation>
    </message>
    <message>
        <source>Count its bank holidays too</source>
        <translation>Conta anche le sue festività bancarie</translation>
    </message>
    <message>
        <source>Count its optional days off too</source>
        <translation>Conta anche i suoi giorni di riposo facoltativi</translation>
    </message>
    <message>
        <source>Years with data: %1–%2 (official until %3, estimated after)</source>
        <extracomment>The years of a region&apos;s data, and the last year of them whose holidays are the officially published ones.</extracomment>
        <translation>Anni con dati: %1–%2 (ufficiali fino al %3, stimati dopo)</translation>
    </message>
    <message>
        <source>%1 (bank holiday)</source>
        <extracomment>A bank holiday in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (festività bancaria)</translation>
    </message>
    <message>
        <source>%1 (optional day off)</source>
        <extracomment>An optional day off in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (giorno di riposo facoltativo)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day in the list of a region&apos;s holidays: %1 is the short weekday (&quot;Mon&quot;), %2 the date in the short form (&quot;3/29/2027&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Count No Public Holidays</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for choosing &quot;None&quot; in Public Holidays.</extracomment>
        <translation>Non contare giorni festivi</translation>
    </message>
    <message>
        <source>Count Public Holidays of %1</source>
        <translation>Conta i giorni festivi di %1</translation>
    </message>
    <message>
        <source>Public Holidays…</source>
        <translation>Giorni festivi…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::RegionText</name>
    <message>
        <source>public holiday</source>
        <translation>giorno festivo</translation>
    </message>
    <message>
        <source>bank holiday</source>
        <extracomment>A day off for banks and most offices, counted because the user chose the region&apos;s bank holidays.</extracomment>
        <translation>festività bancaria</translation>
    </message>
    <message>
        <source>optional day off</source>
        <extracomment>A day that employers or local authorities may give off, counted because the user chose the region&apos;s optional days.</extracomment>
        <translation>giorno di riposo facoltativo</translation>
    </message>
    <message>
        <source>observed</source>
        <extracomment>A holiday that stands in for one on another day.</extracomment>
        <translation>spostato</translation>
    </message>
    <message>
        <source>estimated</source>
        <extracomment>A holiday of a year whose official list is not published yet, worked out from the rules.</extracomment>
        <translation>stimato</translation>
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
        <translation>I giorni festivi di %1 sono noti solo per il periodo %2–%3</translation>
    </message>
    <message>
        <source>The public holidays of %1 after %2 are estimated: the official list for those years is not published yet</source>
        <extracomment>%1 is a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>I giorni festivi di %1 dopo il %2 sono stimati: l’elenco ufficiale di quegli anni non è ancora pubblicato</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFile</name>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>Questo file non esiste ancora. Usare «Salva» per crearlo.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>Non si dispone del permesso di leggere questo file. Concedersi il permesso di lettura (o chiederlo a chi gestisce questo computer), quindi riprovare.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>Il file è incompleto: termina prima della riga %1.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 (for %2) must say &quot;true&quot; or &quot;false&quot;.</source>
        <translation>Il file è danneggiato: la riga %1 (per %2) deve riportare «true» o «false».</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 must hold the number of holidays, from 0 to %2.</source>
        <translation>Il file è danneggiato: la riga %1 deve contenere il numero di festività, da 0 a %2.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 does not hold a real date in the form month/day/year.</source>
        <translation>Il file è danneggiato: la riga %1 non contiene una data reale nella forma mese/giorno/anno.</translation>
    </message>
    <message>
        <source>All seven days of the week are marked as weekend days; at least one must be a working day.</source>
        <translation>Tutti e sette i giorni della settimana sono segnati come giorni di fine settimana; almeno uno deve essere lavorativo.</translation>
    </message>
    <message>
        <source>The file was left as it is. You can mend it in a text editor; Save would replace it with the settings the window shows now.</source>
        <translation>Il file è stato lasciato com’è. È possibile correggerlo con un editor di testo; «Salva» lo sostituirebbe con le impostazioni mostrate ora nella finestra.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>The file is not plain text: it seems to be saved as UTF-16 or to hold binary data.</source>
        <translation>Il file non è testo semplice: sembra salvato in UTF-16 o contenere dati binari.</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <extracomment>The system&apos;s own words for the cause of a failure, on a line of their own.</extracomment>
        <translation>Dettagli: %1</translation>
    </message>
    <message>
        <source>A folder stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>Al posto del file c’è una cartella. Rinominare o rimuovere la cartella, quindi riprovare.</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <extracomment>Goes into &quot;This is not an ordinary file but %1.&quot;</extracomment>
        <translation>una pipe con nome (FIFO)</translation>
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
        <translation>qualcosa che non è un file</translation>
    </message>
    <message>
        <source>This is not an ordinary file but %1. Only ordinary files are read or written; remove it, then try again.</source>
        <translation>Non è un file normale ma %1. Si leggono o scrivono solo file normali; rimuoverlo, quindi riprovare.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <extracomment>Names a user who has no name on this system, by the user&apos;s number.</extracomment>
        <translation>utente numero %1</translation>
    </message>
    <message>
        <source>This is a symbolic link that belongs to another user (%1). Links are followed only when they are your own or the system&apos;s, so the file it leads to was neither read nor changed. Remove the link if you did not make it, then try again.</source>
        <translation>Questo è un collegamento simbolico che appartiene a un altro utente (%1). I collegamenti si seguono solo se sono propri o del sistema, quindi il file a cui porta non è stato né letto né modificato. Rimuovere il collegamento se non è stato creato da sé, quindi riprovare.</translation>
    </message>
    <message>
        <source>This is a symbolic link to &quot;%1&quot;, and there is no such file. A link is never followed to create a file, so nothing was created. Create that file or remove the link, then try again.</source>
        <translation>Questo è un collegamento simbolico a «%1», e quel file non esiste. Un collegamento non si segue mai per creare un file, quindi non è stato creato nulla. Creare quel file o rimuovere il collegamento, quindi riprovare.</translation>
    </message>
    <message>
        <source>This is a symbolic link that never reaches a file: its links lead round in a circle or through too many others. Correct or remove the link, then try again.</source>
        <translation>Questo è un collegamento simbolico che non arriva mai a un file: i suoi collegamenti girano in tondo o passano per troppi altri. Correggere o rimuovere il collegamento, quindi riprovare.</translation>
    </message>
    <message>
        <source>The file cannot be reached.</source>
        <translation>Il file non è raggiungibile.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then try again.</source>
        <translation>Il file è protetto da scrittura e non è stato modificato. Rimuovere la protezione da scrittura, quindi riprovare.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>Impossibile leggere il file fino alla fine.</translation>
    </message>
    <message>
        <source>The file was replaced by another one while it was being read or written, so it was left alone. Try again.</source>
        <translation>Il file è stato sostituito da un altro mentre veniva letto o scritto, quindi non è stato toccato. Riprovare.</translation>
    </message>
    <message>
        <source>Nothing was changed: the file still holds what it held before.</source>
        <translation>Non è stato modificato nulla: il file contiene ancora ciò che conteneva prima.</translation>
    </message>
    <message>
        <source>Putting the old content back failed as well, so the file may now be incomplete; write it again once the problem is solved.</source>
        <translation>Anche il ripristino del contenuto precedente non è riuscito, quindi ora il file potrebbe essere incompleto; scriverlo di nuovo una volta risolto il problema.</translation>
    </message>
    <message>
        <source>The new content could not be written.</source>
        <translation>Impossibile scrivere il nuovo contenuto.</translation>
    </message>
    <message>
        <source>The disk did not confirm that the new content is stored.</source>
        <translation>Il disco non ha confermato che il nuovo contenuto è memorizzato.</translation>
    </message>
    <message>
        <source>No new file could be made in its folder &quot;%1&quot;.</source>
        <translation>Impossibile creare un nuovo file nella sua cartella «%1».</translation>
    </message>
    <message>
        <source>The new file could not take the place of the old one.</source>
        <translation>Il nuovo file non ha potuto prendere il posto di quello vecchio.</translation>
    </message>
    <message>
        <source>The file is too large to be written over in place, so it was not changed.</source>
        <translation>Il file è troppo grande per essere sovrascritto sul posto, quindi non è stato modificato.</translation>
    </message>
    <message>
        <source>The file could not be cut to its new length.</source>
        <translation>Impossibile troncare il file alla nuova lunghezza.</translation>
    </message>
    <message>
        <source>Cannot save the settings file &quot;%1&quot;.
%2</source>
        <translation>Impossibile salvare il file delle impostazioni «%1».
%2</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;.
%2</source>
        <translation>Impossibile leggere il file delle impostazioni «%1».
%2</translation>
    </message>
    <message>
        <source>The file was left as it is. Mend it in a text editor, then try again.</source>
        <translation>Il file è stato lasciato com’è. Correggerlo con un editor di testo, quindi riprovare.</translation>
    </message>
    <message>
        <source>Line %1 names the region &quot;%2&quot;, whose public holidays this program does not know.</source>
        <translation>La riga %1 indica la regione «%2», di cui questo programma non conosce i giorni festivi.</translation>
    </message>
    <message numerus="yes">
        <source>The file is too large to be a settings file: line %1 does not start within its first %Ln bytes.</source>
        <translation>
            <numerusform>Il file è troppo grande per un file delle impostazioni: la riga %1 non inizia entro il suo primo byte.</numerusform>
            <numerusform>Il file è troppo grande per un file delle impostazioni: la riga %1 non inizia entro i suoi primi %Ln byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was read, but not all of it.
%2</source>
        <translation>Il file delle impostazioni «%1» è stato letto, ma non del tutto.
%2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e altre %2</translation>
    </message>
    <message>
        <source>Not every holiday name could be read. Names left out: %1, on these lines: %2. Each such line must hold a listed date as month/day/year, a tab and a name of at most %3 characters in UTF-8. All the dates were read. You can mend those lines in a text editor and read the file again; Save would write it without the names that were left out.</source>
        <translation>Non è stato possibile leggere tutti i nomi delle festività. Nomi tralasciati: %1, in queste righe: %2. Ognuna di queste righe deve contenere una data dell’elenco come mese/giorno/anno, una tabulazione e un nome di al massimo %3 caratteri in UTF-8. Tutte le date sono state lette. Può correggere quelle righe in un editor di testo e rileggere il file; Salva lo scriverebbe senza i nomi tralasciati.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then try again.</source>
        <translation>Impossibile creare la sua cartella «%1», quindi non è stato salvato nulla. Verificare di poterla creare e che al suo posto non ci sia un file, quindi riprovare.</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then try again.</source>
        <translation>Non è possibile scrivere nella cartella del programma e non è nota alcuna cartella per i propri file (forse manca la variabile d’ambiente HOME). Avviare il programma dal proprio account, quindi riprovare.</translation>
    </message>
    <message>
        <source>%1 is being saved by another program (PID %2).</source>
        <translation>%1 è in fase di salvataggio da parte di un altro programma (PID %2).</translation>
    </message>
    <message>
        <source>%1 is being saved by another program.</source>
        <translation>%1 è in fase di salvataggio da parte di un altro programma.</translation>
    </message>
    <message>
        <source>Nothing was written. Try again once the other program has finished.</source>
        <translation>Non è stato scritto nulla. Riprovare quando l’altro programma avrà terminato.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; does not exist.</source>
        <translation>La sua cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the way to the file is a symbolic link that belongs to another user (%2). Links are followed only when they are your own or the system&apos;s, so it was not followed and nothing was read or changed. Remove the link if you did not make it, then try again.</source>
        <translation>«%1», sul percorso verso il file, è un collegamento simbolico che appartiene a un altro utente (%2). I collegamenti si seguono solo se sono propri o del sistema, quindi non è stato seguito e non è stato letto né modificato nulla. Rimuovere il collegamento se non è stato creato da sé, quindi riprovare.</translation>
    </message>
    <message>
        <source>The file was replaced by something else during the Save: what now stands in its place is not the file that was written, so the new settings may not be in it. Look at what is there, remove it if you did not put it there, then save again.</source>
        <translation>Durante il salvataggio il file è stato sostituito da qualcos’altro: ciò che ora si trova al suo posto non è il file scritto, quindi le nuove impostazioni potrebbero non esservi. Controllare che cosa c’è, rimuoverlo se non è stato messo da sé, quindi salvare di nuovo.</translation>
    </message>
    <message>
        <source>Not every working day could be read. Lines left out: %1, on these lines: %2. Each such line must hold one date as month/day/year, each date once and at most %3 of them. The other dates were read. You can mend those lines in a text editor and read the file again; Save would write it without them.</source>
        <translation>Non è stato possibile leggere tutti i giorni lavorativi. Righe tralasciate: %1, in queste righe: %2. Ognuna di queste righe deve contenere una data nel formato mese/giorno/anno, ogni data una sola volta e al massimo %3 date. Le altre date sono state lette. Puoi correggere quelle righe in un editor di testo e leggere di nuovo il file; Salva lo scriverebbe senza di esse.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which is gone: there is no such file any more.</source>
        <translation>%1 è un collegamento simbolico a %2, che non c’è più.</translation>
    </message>
    <message>
        <source>Not every line of the subscribed calendars could be read. Lines left out: %1, on these lines: %2. The other lines were read. The next refresh of a subscription fetches its days anew; Save would write the file without those lines.</source>
        <translation>Non tutte le righe dei calendari sottoscritti sono state lette. Righe tralasciate: %1, alle righe: %2. Le altre righe sono state lette. Il prossimo aggiornamento di un abbonamento ne scarica di nuovo i giorni; Salva scriverebbe il file senza quelle righe.</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileActions</name>
    <message>
        <source>The file&apos;s changes were merged in, and all is saved.</source>
        <extracomment>Told to a screen reader after Merge and Save.</extracomment>
        <translation>Le modifiche del file sono state unite e tutto è salvato.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvato.</translation>
    </message>
    <message>
        <source>The file was read.</source>
        <extracomment>Told to a screen reader after Read has read the file.</extracomment>
        <translation>Il file è stato letto.</translation>
    </message>
    <message>
        <source>Merge Changes from the Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for taking in the changes another program had saved, when Save merged them.</extracomment>
        <translation>Unisci le modifiche del file delle impostazioni</translation>
    </message>
    <message>
        <source>Read Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for Read.</extracomment>
        <translation>Carica il file delle impostazioni</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileChoice</name>
    <message>
        <source>Open Settings File…</source>
        <translation>Apri file di impostazioni…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As…</source>
        <translation>Salva impostazioni come…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Recent Settings Files</source>
        <translation>File di impostazioni recenti</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>Salva impostazioni come</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>Apri file di impostazioni</translation>
    </message>
    <message>
        <source>Settings files (*.dat)</source>
        <extracomment>The file dialog&apos;s filters: keep &quot;(*.dat)&quot; and &quot;(*)&quot; as they are.</extracomment>
        <translation>File di impostazioni (*.dat)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileNotice</name>
    <message>
        <source>Until it is read, the window counts with Saturday and Sunday off and no holidays.</source>
        <translation>Finché non viene caricato, la finestra conta con sabato e domenica liberi e senza festività.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Button of the notice about the settings file at the bottom of the window: takes the notice away.</extracomment>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Settings file notice</source>
        <extracomment>What a screen reader calls the notice about the settings file at the bottom of the window.</extracomment>
        <translation>Avviso sul file di impostazioni</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsUndoActions</name>
    <message>
        <source>Undo</source>
        <extracomment>The menu entry while there is nothing to undo; with a change to undo it reads &quot;Undo %1&quot;.</extracomment>
        <translation>Annulla</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>The menu entry while there is nothing to redo; with a change to redo it reads &quot;Redo %1&quot;.</extracomment>
        <translation>Ripeti</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The menu entry that undoes a change, %1 its name: &quot;Undo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Annulla: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The menu entry that does an undone change again, %1 its name: &quot;Redo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Ripeti: %1</translation>
    </message>
</context>
<context>
    <name>daytab::StandardButtons</name>
    <message>
        <source>Save</source>
        <extracomment>A box&apos;s button that writes the settings file, as the window&apos;s Save button does: use the same word as that button.</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>A box&apos;s button that lets the unsaved changes go: &quot;Don&apos;t Save&quot;.</extracomment>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A box&apos;s button that closes it and changes nothing.</extracomment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionActions</name>
    <message>
        <source>Subscribe to Calendar</source>
        <translation>Abbonarsi a un calendario</translation>
    </message>
    <message>
        <source>The address of the published calendar (https://, http:// or webcal://):</source>
        <translation>L’indirizzo del calendario pubblicato (https://, http:// o webcal://):</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 non è un indirizzo di calendario: indicarne uno che inizi con https://, http:// o webcal://.</translation>
    </message>
    <message>
        <source>The calendar was fetched but could not be shown: %1</source>
        <translation>Il calendario è stato scaricato ma non è stato possibile mostrarlo: %1</translation>
    </message>
    <message numerus="yes">
        <source>Subscribed to %1: %Ln days.</source>
        <extracomment>Told once a subscription is stored: its name and how many days it gives.</extracomment>
        <translation>
            <numerusform>Abbonamento a %1: %Ln giorno.</numerusform>
            <numerusform>Abbonamento a %1: %Ln giorni.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no keyring to keep the calendar&apos;s password in: it is asked for again when the program starts next.</source>
        <translation>Non c&apos;è un portachiavi in cui conservare la password del calendario: verrà richiesta al prossimo avvio del programma.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionFetch</name>
    <message numerus="yes">
        <source>The server took longer than %Ln seconds to send the calendar.</source>
        <translation>
            <numerusform>Il server ha impiegato più di %Ln secondo a inviare il calendario.</numerusform>
            <numerusform>Il server ha impiegato più di %Ln secondi a inviare il calendario.</numerusform>
        </translation>
    </message>
    <message>
        <source>The calendar is larger than %1 MB.</source>
        <translation>Il calendario supera %1 MB.</translation>
    </message>
    <message>
        <source>The server sent the request on more than %1 times.</source>
        <translation>Il server ha reindirizzato la richiesta più di %1 volte.</translation>
    </message>
    <message>
        <source>The server sent the request on from a secure address (https) to an insecure one (%1), which is not followed.</source>
        <translation>Il server ha reindirizzato la richiesta da un indirizzo sicuro (https) a uno non sicuro (%1), e questo non viene seguito.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is no web address.</source>
        <translation>Il server ha reindirizzato la richiesta a %1, che non è un indirizzo web.</translation>
    </message>
    <message>
        <source>The fetch was stopped.</source>
        <translation>Lo scaricamento è stato interrotto.</translation>
    </message>
    <message numerus="yes">
        <source>The server sent nothing for %Ln seconds.</source>
        <translation>
            <numerusform>Il server non ha inviato nulla per %Ln secondo.</numerusform>
            <numerusform>Il server non ha inviato nulla per %Ln secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Il server ha risposto %1 %2.</translation>
    </message>
    <message>
        <source>The calendar could not be fetched: %1</source>
        <translation>Non è stato possibile scaricare il calendario: %1</translation>
    </message>
    <message>
        <source>The server answered %1 instead of sending the calendar.</source>
        <translation>Il server ha risposto %1 invece di inviare il calendario.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionPasswordDialog</name>
    <message>
        <source>Calendar Password</source>
        <translation>Password del calendario</translation>
    </message>
    <message>
        <source>The server of the calendar %1 asks for a user name and password. The password is kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>Il server del calendario %1 richiede un nome utente e una password. La password viene conservata nel portachiavi del desktop, mai nel file delle impostazioni.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nome utente:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionText</name>
    <message>
        <source>The calendar %1 could not be refreshed; its last good copy is kept and it will be tried again later.
%2</source>
        <translation>Non è stato possibile aggiornare il calendario %1; se ne conserva l’ultima copia buona e si riproverà più tardi.
%2</translation>
    </message>
    <message>
        <source>The calendar %1 could not be fetched.
%2</source>
        <translation>Non è stato possibile scaricare il calendario %1.
%2</translation>
    </message>
    <message>
        <source>The server asks for a user name and password.</source>
        <translation>Il server chiede un nome utente e una password.</translation>
    </message>
    <message>
        <source>The calendar %1 is no longer published (the server answered 410 Gone). The subscription ends, and its days no longer count.</source>
        <translation>Il calendario %1 non è più pubblicato (il server ha risposto 410 Gone). L’abbonamento termina e i suoi giorni non contano più.</translation>
    </message>
    <message>
        <source>The server answered 304 Not Modified to a first fetch.</source>
        <translation>Il server ha risposto 304 Not Modified a un primo scaricamento.</translation>
    </message>
    <message>
        <source>The calendar %1 has not changed.</source>
        <translation>Il calendario %1 non è cambiato.</translation>
    </message>
    <message>
        <source>The new copy gives %1 days where the last good one gave %2: it is taken for a broken calendar.</source>
        <translation>La nuova copia dà %1 giorni dove l’ultima buona ne dava %2: viene considerata un calendario guasto.</translation>
    </message>
    <message numerus="yes">
        <source>The calendar %1 gives %Ln days (%2).</source>
        <translation>
            <numerusform>Il calendario %1 dà %Ln giorno (%2).</numerusform>
            <numerusform>Il calendario %1 dà %Ln giorni (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>daytab::WeekText</name>
    <message>
        <source>W</source>
        <extracomment>Over the column of ISO week numbers beside the month&apos;s rows: the locale&apos;s usual abbreviation of &quot;week&quot; (&quot;KW&quot; in German), in at most about 22 pixels.</extracomment>
        <translation>Sett</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>An ISO week number in words, in tooltips and for screen readers: &quot;Week 13&quot;.</extracomment>
        <translation>Settimana %1</translation>
    </message>
</context>
<context>
    <name>daytab::Weekdays</name>
    <message>
        <source>Sunday</source>
        <translation>domenica</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>dom</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunedì</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martedì</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercoledì</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>giovedì</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>gio</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>venerdì</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sabato</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sab</translation>
    </message>
</context>
<context>
    <name>daytab::WindowAnnouncements</name>
    <message>
        <source>Resulting date: %1</source>
        <extracomment>What a screen reader is told when the calculator gives an answer: the date in the answer box (&quot;Resulting date: 1/4/2027&quot;).</extracomment>
        <translation>Data risultante: %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <extracomment>Told to a screen reader when the title gets its mark &quot;*&quot;: the window shows settings that are not saved.</extracomment>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Nessuna modifica non salvata</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDatesPane</name>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Button of the working days&apos; page of the holiday list: takes the selected dates off the list of working days. &quot;&amp;&quot; goes before the letter that Alt presses it with.</extracomment>
        <translation>Ri&amp;muovi</translation>
    </message>
    <message>
        <source>Working days</source>
        <extracomment>The table of the user&apos;s working dates, for a screen reader.</extracomment>
        <translation>Giorni lavorativi</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the working days&apos; table: the date, its weekday, and what the day would be if it were not worked (a weekend day, or the public holiday&apos;s name).</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Worked instead of</source>
        <translation>Lavorato al posto di</translation>
    </message>
    <message>
        <source>weekend day</source>
        <extracomment>In the working days&apos; table: the date would be a weekend day.</extracomment>
        <translation>giorno del fine settimana</translation>
    </message>
    <message>
        <source>(listed as a holiday: not worked)</source>
        <extracomment>In the working days&apos; table: the date is on the holiday list, which wins, so it is not worked.</extracomment>
        <translation>(in elenco come festività: non lavorato)</translation>
    </message>
    <message>
        <source>%1 of %2 working days listed</source>
        <extracomment>Above the working days&apos; table: how many working days are listed and how many the list holds, as in &quot;2 of 100 working days listed&quot;.</extracomment>
        <translation>%1 giorni lavorativi in elenco su %2</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDayText</name>
    <message>
        <source>working day (make-up day, %1)</source>
        <extracomment>A weekend date that the region&apos;s government made a working day in exchange for a day off elsewhere, with the region&apos;s code, as in &quot;working day (make-up day, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>giorno lavorativo (giorno di recupero, %1)</translation>
    </message>
    <message>
        <source>working day (%1 worked, public holiday, %2)</source>
        <extracomment>A public holiday of the region that the user works: the holiday&apos;s name and the region&apos;s code, as in &quot;working day (Spring Festival worked, public holiday, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>giorno lavorativo (%1 lavorato, giorno festivo, %2)</translation>
    </message>
    <message>
        <source>working day (worked weekend day)</source>
        <extracomment>A weekend date that the user made a working day. Lower case: it follows a date.</extracomment>
        <translation>giorno lavorativo (fine settimana lavorato)</translation>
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
            <numerusform>%Ln giorno lavorativo</numerusform>
            <numerusform>%Ln giorni lavorativi</numerusform>
        </translation>
    </message>
    <message>
        <source>after %1 up to %2</source>
        <extracomment>The second line of the count: which days were counted, as the command line&apos;s --count counts them: those after the first date, up to and including the second.</extracomment>
        <translation>dopo il %1 fino al %2</translation>
    </message>
</context>
</TS>
