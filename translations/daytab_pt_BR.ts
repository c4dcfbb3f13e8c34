<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Não é possível salvar o arquivo de calendário “%1”.
%2</translation>
    </message>
    <message>
        <source>Cannot read the calendar file &quot;%1&quot;.
%2</source>
        <translation>Não é possível ler o arquivo de calendário “%1”.
%2</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Correct the file in a text editor, or use Save to replace it with the settings the window shows now.</source>
        <translation>Corrija o arquivo em um editor de texto ou use “Salvar” para substituí-lo pelas configurações que a janela mostra agora.</translation>
    </message>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>Este arquivo ainda não existe. Use “Salvar” para criá-lo.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>Há uma pasta com esse nome no lugar do arquivo. Renomeie ou remova a pasta e tente novamente.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>Você não tem permissão para ler este arquivo. Conceda a si mesmo permissão de leitura (ou peça a quem administra este computador) e tente novamente.</translation>
    </message>
    <message>
        <source>The file could not be opened. Check that its disk is still available, then try again.</source>
        <translation>Não foi possível abrir o arquivo. Verifique se o disco dele ainda está disponível e tente novamente.</translation>
    </message>
    <message>
        <source>The file could not be read to its end. Check that its disk is still available, then try again.</source>
        <translation>Não foi possível ler o arquivo até o fim. Verifique se o disco dele ainda está disponível e tente novamente.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>O arquivo está incompleto: ele termina antes da linha %1.</translation>
    </message>
    <message>
        <source>The file is too large to be a calendar file: line %1 does not start within its first %2 bytes.</source>
        <translation>O arquivo é grande demais para ser um arquivo de calendário: a linha %1 não começa dentro dos seus primeiros %2 bytes.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 (for %2) must say &quot;true&quot; or &quot;false&quot;.</source>
        <translation>O arquivo está danificado: a linha %1 (para %2) deve dizer “true” ou “false”.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 must hold the number of holidays, from 0 to %2.</source>
        <translation>O arquivo está danificado: a linha %1 deve conter o número de feriados, de 0 a %2.</translation>
    </message>
    <message>
        <source>The file is damaged: line %1 does not hold a real date in the form month/day/year.</source>
        <translation>O arquivo está danificado: a linha %1 não contém uma data real no formato mês/dia/ano.</translation>
    </message>
    <message>
        <source>All seven days of the week are marked as weekend days; at least one must be a working day.</source>
        <translation>Todos os sete dias da semana estão marcados como fim de semana; pelo menos um deve ser dia útil.</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then save again.</source>
        <translation>Você não pode gravar na pasta do programa, e nenhuma pasta para os seus próprios arquivos é conhecida (a variável de ambiente HOME pode estar faltando). Inicie o programa a partir da sua própria conta e salve novamente.</translation>
    </message>
    <message>
        <source>A folder of that name stands where the file should be. Rename or remove that folder, then save again.</source>
        <translation>Há uma pasta com esse nome no lugar do arquivo. Renomeie ou remova a pasta e salve novamente.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then save again.</source>
        <translation>O arquivo está protegido contra gravação e não foi alterado. Remova a proteção contra gravação e salve novamente.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then save again.</source>
        <translation>Não foi possível criar a pasta “%1” do arquivo, então nada foi salvo. Verifique se você pode criá-la e se não há um arquivo no lugar dela e salve novamente.</translation>
    </message>
    <message>
        <source>The file may now be incomplete; save again once the problem is solved.</source>
        <translation>O arquivo pode estar incompleto agora; salve novamente assim que o problema for resolvido.</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>O arquivo não foi alterado.</translation>
    </message>
    <message>
        <source>The file could not be created in the folder &quot;%1&quot;. Check that you may write to that folder and that its disk is available, then save again.</source>
        <translation>Não foi possível criar o arquivo na pasta “%1”. Verifique se você pode gravar nessa pasta e se o disco dela está disponível e salve novamente.</translation>
    </message>
    <message>
        <source>Not all of the settings could be written; the disk may be full. %1</source>
        <translation>Nem todas as configurações puderam ser gravadas; o disco pode estar cheio. %1</translation>
    </message>
    <message>
        <source>The settings could not be stored on the disk; it may be full. %1</source>
        <translation>Não foi possível armazenar as configurações no disco; ele pode estar cheio. %1</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Próximo ano</translation>
    </message>
    <message>
        <source>Month/Year</source>
        <translation>Mês/Ano</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Visão do mês</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marcar como</translation>
    </message>
    <message>
        <source>Working Day</source>
        <translation>Dia útil</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <translation>Dia não útil</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <translation>Exibido como dia útil</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>Exibido como dia não útil</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <translation>Cálculo de dias úteis</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>mais</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>Número de dias úteis</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <translation>dias úteis</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>Data resultante</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>A weekday&apos;s name in the month view&apos;s header, in three or four letters at most (the cell is narrow).</extracomment>
        <translation>dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>seg</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>qua</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>sex</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <translation>Não é possível adicionar mais feriados.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
</TS>
