<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <source>Correct the file in a text editor, or use Save to replace it with the settings the window shows now.</source>
        <translation>Correggere il file con un editor di testo oppure usare «Salva» per sostituirlo con le impostazioni mostrate ora nella finestra.</translation>
    </message>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>Questo file non esiste ancora. Usare «Salva» per crearlo.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>Al posto del file c’è una cartella con lo stesso nome. Rinominare o rimuovere la cartella, quindi riprovare.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>Non si dispone del permesso di leggere questo file. Concedersi il permesso di lettura (o chiederlo a chi gestisce questo computer), quindi riprovare.</translation>
    </message>
    <message>
        <source>The file could not be opened. Check that its disk is still available, then try again.</source>
        <translation>Impossibile aprire il file. Verificare che il suo disco sia ancora disponibile, quindi riprovare.</translation>
    </message>
    <message>
        <source>The file could not be read to its end. Check that its disk is still available, then try again.</source>
        <translation>Impossibile leggere il file fino alla fine. Verificare che il suo disco sia ancora disponibile, quindi riprovare.</translation>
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
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then save again.</source>
        <translation>Al posto del file c’è una cartella con lo stesso nome. Rinominare o rimuovere la cartella, quindi salvare di nuovo.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then save again.</source>
        <translation>Il file è protetto da scrittura e non è stato modificato. Rimuovere la protezione da scrittura, quindi salvare di nuovo.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then save again.</source>
        <translation>Impossibile creare la sua cartella «%1», quindi non è stato salvato nulla. Verificare di poterla creare e che al suo posto non ci sia un file, quindi salvare di nuovo.</translation>
    </message>
    <message>
        <source>The file may now be incomplete; save again once the problem is solved.</source>
        <translation>Ora il file potrebbe essere incompleto; salvare di nuovo una volta risolto il problema.</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>Il file non è stato modificato.</translation>
    </message>
    <message>
        <source>The file could not be created in the folder &quot;%1&quot;. Check that you may write to that folder and that its disk is available, then save again.</source>
        <translation>Impossibile creare il file nella cartella «%1». Verificare di poter scrivere in quella cartella e che il suo disco sia disponibile, quindi salvare di nuovo.</translation>
    </message>
    <message>
        <source>Not all of the settings could be written; the disk may be full. %1</source>
        <translation>Non è stato possibile scrivere tutte le impostazioni; il disco potrebbe essere pieno. %1</translation>
    </message>
    <message>
        <source>The settings could not be stored on the disk; it may be full. %1</source>
        <translation>Impossibile memorizzare le impostazioni sul disco; potrebbe essere pieno. %1</translation>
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
</context>
</TS>
