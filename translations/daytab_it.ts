<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>MonthViewAccessible</name>
    <message>
        <source>No date</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>non-working day</source>
        <translation>giorno festivo</translation>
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
        <translation>giorno festivo, altro mese</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The month on display: the month&apos;s name, then the year.</extracomment>
        <translation>%1 %2</translation>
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
    <name>daytab::CalendarFile</name>
    <message>
        <source>Cannot save the calendar file &quot;%1&quot;.
%2</source>
        <translation>Impossibile salvare il file del calendario «%1».
%2</translation>
    </message>
    <message>
        <source>Cannot read the calendar file &quot;%1&quot;.
%2</source>
        <translation>Impossibile leggere il file del calendario «%1».
%2</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sabato</translation>
    </message>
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
        <source>The file is too large to be a calendar file: line %1 does not start within its first %2 bytes.</source>
        <translation>Il file è troppo grande per essere un file del calendario: la riga %1 non inizia entro i suoi primi %2 byte.</translation>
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
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then save again.</source>
        <translation>Non è possibile scrivere nella cartella del programma e non è nota alcuna cartella per i propri file (forse manca la variabile d’ambiente HOME). Avviare il programma dal proprio account, quindi salvare di nuovo.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then save again.</source>
        <translation>Impossibile creare la sua cartella «%1», quindi non è stato salvato nulla. Verificare di poterla creare e che al suo posto non ci sia un file, quindi salvare di nuovo.</translation>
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
        <translation>Dettagli: %1</translation>
    </message>
    <message>
        <source>A folder stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>Al posto del file c’è una cartella. Rinominare o rimuovere la cartella, quindi riprovare.</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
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
</context>
<context>
    <name>daytab::CommandLine</name>
    <message>
        <source>Print the date N working days after each DATE, or after each date read from standard input, one a line, when no DATE is given.</source>
        <translation>Stampa la data che cade N giorni lavorativi dopo ogni DATE o, se non è indicata alcuna DATE, dopo ogni data letta dallo standard input, una per riga.</translation>
    </message>
    <message>
        <source>N</source>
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
        <translation>FILE</translation>
    </message>
    <message>
        <source>Print dates in the locale&apos;s short form instead of YYYY-MM-DD.</source>
        <translation>Stampa le date nella forma breve delle impostazioni locali invece che come YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Answers the working-day calculator in the terminal, with the weekend days and holidays of the settings file.

  daytab --add N [DATE...]
    The date that lies N working days after each DATE, one a line.  A DATE on a weekend day or a holiday counts from the first working day after it; a count of 0 or less answers with that working day.  N is read as the window&apos;s count box reads it (the number at its start, a fraction cut off) and must lie from -32768 to 32767.
  daytab --count FROM TO
    The number of working days after FROM up to and including TO; FROM itself is never counted.  Spreadsheet NETWORKDAYS counts FROM as well, and numpy&apos;s busday_count counts FROM but not TO, so their numbers can differ from this one by one.

Dates are read as YYYY-MM-DD or in any form the window&apos;s start box reads in your locale.  Without --settings the program reads the file the window&apos;s Read reads; when there is none it counts with Saturday and Sunday off and no holidays, and says so on standard error.

Exit status: 0 when every question was answered, 1 when the settings file cannot be read or a line of standard input got no answer, 2 for a wrong use of the options.</source>
        <translation>Risponde nel terminale alla domanda del calcolo dei giorni lavorativi, con i giorni di fine settimana e le festività del file di impostazioni.

  daytab --add N [DATE...]
    La data che cade N giorni lavorativi dopo ogni DATE, una per riga.  Una DATE in un giorno di fine settimana o festivo conta dal primo giorno lavorativo successivo; un conteggio di 0 o meno dà quel giorno lavorativo.  N viene letto come lo legge la casella del conteggio nella finestra (il numero all’inizio, senza la parte decimale) e deve essere compreso tra -32768 e 32767.
  daytab --count FROM TO
    Il numero di giorni lavorativi dopo FROM fino a TO compreso; FROM non viene mai contato.  GIORNI.LAVORATIVI.TOT dei fogli di calcolo conta anche FROM, e busday_count di numpy conta FROM ma non TO, quindi i loro numeri possono differire da questo di uno.

Le date si leggono come YYYY-MM-DD o in qualsiasi forma che la casella della data di inizio legge nelle proprie impostazioni locali.  Senza --settings il programma legge il file letto da «Carica» nella finestra; se non c’è, conta con sabato e domenica liberi e senza festività, e lo segnala sullo standard error.

Stato di uscita: 0 se ogni domanda ha avuto risposta, 1 se il file di impostazioni non può essere letto o una riga dello standard input non ha avuto risposta, 2 per un uso errato delle opzioni.</translation>
    </message>
    <message>
        <source>DATE...</source>
        <translation>DATE...</translation>
    </message>
    <message>
        <source>The start dates for --add, or FROM and TO for --count.</source>
        <translation>Le date di partenza per --add, oppure FROM e TO per --count.</translation>
    </message>
    <message>
        <source>[DATE...]</source>
        <translation>[DATE...]</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 lies outside the calendar, which runs from 0001-01-01 to 9999-12-31.</source>
        <translation>%1 è fuori dal calendario, che va dal 0001-01-01 al 9999-12-31.</translation>
    </message>
    <message>
        <source>%1 is not a date; give it as YYYY-MM-DD or in your locale&apos;s short form, such as %2.</source>
        <translation>%1 non è una data; indicarla come YYYY-MM-DD o nella forma breve delle proprie impostazioni locali, ad esempio %2.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie after 9999-12-31.</source>
        <translation>%1 non ha risposta: cadrebbe dopo il 9999-12-31.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Provare «%1 --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file.</source>
        <translation>--settings richiede il nome di un file.</translation>
    </message>
    <message>
        <source>--add and --count cannot be used together.</source>
        <translation>--add e --count non possono essere usati insieme.</translation>
    </message>
    <message>
        <source>Nothing to do: give --add N or --count FROM TO.</source>
        <translation>Niente da fare: indicare --add N o --count FROM TO.</translation>
    </message>
    <message numerus="yes">
        <source>--count needs two dates, FROM and TO, not %n.</source>
        <translation>
            <numerusform>--count richiede due date, FROM e TO, non %n.</numerusform>
            <numerusform>--count richiede due date, FROM e TO, non %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>--add is given more than once.</source>
        <translation>--add è indicato più di una volta.</translation>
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
        <translation>riga %1: %2</translation>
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
        <translation>Esci</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Previous year</source>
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
        <translation>Mese/Anno</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Vista mensile</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Segna come</translation>
    </message>
    <message>
        <source>Working Day</source>
        <translation>Giorno lavorativo</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <translation>Giorno festivo</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <translation>Mostrato come giorno lavorativo</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>Mostrato come giorno festivo</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <translation>Calcolo giorni lavorativi</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>più</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>Numero di giorni lavorativi</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <translation>giorni lav.</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>Data risultante</translation>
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
        <translation>mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sab</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <translation>Impossibile aggiungere altre festività.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The weekend days or holidays have changed since they were last saved or read. Save them before the program ends?</source>
        <translation>I giorni di fine settimana o le festività sono cambiati dall’ultimo salvataggio o caricamento. Salvarli prima di uscire?</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+F</translation>
    </message>
    <message>
        <source>Current status of the selection</source>
        <translation>Stato attuale della selezione</translation>
    </message>
</context>
</TS>
