<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CountWorkingDaysDialog</name>
    <message>
        <source>Count Working Days</source>
        <extracomment>Title of the dialog that counts the working days between two dates.</extracomment>
        <translation>Contar dias úteis</translation>
    </message>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days in the dialog.</extracomment>
        <translation>Dias úteis contados</translation>
    </message>
    <message>
        <source>C&amp;ount</source>
        <extracomment>Button of the dialog: counts the working days between the two dates.</extracomment>
        <translation>C&amp;ontar</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <extracomment>The first of the two dates to count between; &amp; marks the key (Alt+F).</extracomment>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <extracomment>The second of the two dates to count between; &amp; marks the key (Alt+T).</extracomment>
        <translation>&amp;Até:</translation>
    </message>
</context>
<context>
    <name>MonthViewAccessible</name>
    <message>
        <source>No date</source>
        <extracomment>What a screen reader says for an empty cell of the month view.</extracomment>
        <translation>Sem data</translation>
    </message>
    <message>
        <source>non-working day</source>
        <extracomment>What a screen reader says after a weekday&apos;s name or a date: whether it is a working day. Lower case, as it follows the name.</extracomment>
        <translation>dia não útil</translation>
    </message>
    <message>
        <source>working day</source>
        <translation>dia útil</translation>
    </message>
    <message>
        <source>working day, other month</source>
        <translation>dia útil, outro mês</translation>
    </message>
    <message>
        <source>non-working day, other month</source>
        <translation>dia não útil, outro mês</translation>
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
        <translation>%1, hoje</translation>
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
        <translation>Não é uma data. Digite uma data como %1.</translation>
    </message>
    <message>
        <source>The number of working days must lie from %1 to %2.</source>
        <translation>O número de dias úteis deve estar entre %1 e %2.</translation>
    </message>
</context>
<context>
    <name>daytab::CommandLine</name>
    <message>
        <source>Print the date N working days after each DATE, or after each date read from standard input, one a line, when no DATE is given.</source>
        <translation>Mostra a data que fica N dias úteis depois de cada DATE ou, quando nenhuma DATE é dada, depois de cada data lida da entrada padrão, uma por linha.</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The name of --add&apos;s and --subtract&apos;s value in --help: a count of working days.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Print the number of working days after FROM up to and including TO (negative when TO lies before FROM).</source>
        <translation>Mostra o número de dias úteis depois de FROM até TO, inclusive (negativo quando TO fica antes de FROM).</translation>
    </message>
    <message>
        <source>Read the weekend days and holidays from FILE instead of the file the window&apos;s Read reads.</source>
        <translation>Lê os dias de fim de semana e os feriados de FILE em vez do arquivo que “Carregar” lê na janela.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of an option&apos;s value in --help: a file&apos;s name.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Print dates in the locale&apos;s short form instead of YYYY-MM-DD.</source>
        <translation>Mostra as datas na forma curta da localidade em vez de YYYY-MM-DD.</translation>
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
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 is not a date; give it as YYYY-MM-DD or in your locale&apos;s short form, such as %2.</source>
        <translation>%1 não é uma data; informe-a como YYYY-MM-DD ou na forma curta da sua localidade, por exemplo %2.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente “%1 --help” para mais informações.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file.</source>
        <translation>--settings precisa do nome de um arquivo.</translation>
    </message>
    <message numerus="yes">
        <source>--count needs two dates, FROM and TO, not %Ln.</source>
        <translation>
            <numerusform>--count precisa de duas datas, FROM e TO, não %Ln.</numerusform>
            <numerusform>--count precisa de duas datas, FROM e TO, não %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>The count %1 is not a number from -32768 to 32767.</source>
        <translation>A contagem %1 não é um número de -32768 a 32767.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and no holidays.</source>
        <translation>Nenhum arquivo de configurações %1; contando com sábado e domingo livres e sem feriados.</translation>
    </message>
    <message>
        <source>Cannot write the answers to standard output.</source>
        <translation>Não é possível gravar as respostas na saída padrão.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>A line of standard input, by its number, and what is wrong with it.</extracomment>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>Add the holidays of the iCalendar file FILE to the settings file, as the window&apos;s Save writes it.</source>
        <translation>Adiciona os feriados do arquivo iCalendar FILE ao arquivo de configurações, como “Salvar” da janela o grava.</translation>
    </message>
    <message>
        <source>A-B</source>
        <extracomment>The name of --years&apos; value in --help: two years, the first and the last.</extracomment>
        <translation>A-B</translation>
    </message>
    <message>
        <source>Write the holidays of the settings file to the iCalendar file FILE.</source>
        <translation>Grava os feriados do arquivo de configurações no arquivo iCalendar FILE.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off and no holidays.</source>
        <translation>Nenhum arquivo de configurações %1; começando com sábado e domingo livres e sem feriados.</translation>
    </message>
    <message>
        <source>Print the date N working days before each DATE, or before each date read from standard input, one a line, when no DATE is given.</source>
        <translation>Mostra a data N dias úteis antes de cada DATE, ou antes de cada data lida da entrada padrão, uma por linha, quando nenhuma DATE é dada.</translation>
    </message>
    <message>
        <source>The start dates for --add and --subtract, or FROM and TO for --count.</source>
        <translation>As datas iniciais para --add e --subtract, ou FROM e TO para --count.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 foi informado mais de uma vez.</translation>
    </message>
    <message>
        <source>%1 needs the name of one file.</source>
        <translation>%1 precisa do nome de um arquivo.</translation>
    </message>
    <message>
        <source>%1 takes no dates: %2.</source>
        <translation>%1 não aceita datas: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together. Only one of %3 can be given.</source>
        <translation>%1 e %2 não podem ser usadas juntas. Só uma das opções %3 pode ser dada.</translation>
    </message>
    <message>
        <source>%1 belongs to no option. Give --add N or --count FROM TO before the dates, or --import FILE or --export FILE.</source>
        <translation>%1 não pertence a nenhuma opção. Informe --add N ou --count FROM TO antes das datas, ou --import FILE ou --export FILE.</translation>
    </message>
    <message>
        <source>%1 is no option. A date that starts with &quot;-&quot; must follow &quot;--&quot;, as in: %2 --add 5 -- %3</source>
        <translation>%1 não é uma opção. Uma data que começa com “-” deve vir depois de “--”, assim: %2 --add 5 -- %3</translation>
    </message>
    <message>
        <source>line %1 is too long: a line may hold at most %2 bytes.</source>
        <translation>a linha %1 é longa demais: uma linha pode ter no máximo %2 bytes.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --add counts forward, from the first working day on or after each date. To count back, use --subtract.</source>
        <translation>A quantidade %1 é tomada como 0: --add conta para a frente, a partir do primeiro dia útil em ou depois de cada data. Para contar para trás, use --subtract.</translation>
    </message>
    <message>
        <source>A count of %1 is taken as 0: --subtract counts back, from the last working day on or before each date. To count forward, use --add.</source>
        <translation>A quantidade %1 é tomada como 0: --subtract conta para trás, a partir do último dia útil em ou antes de cada data. Para contar para a frente, use --add.</translation>
    </message>
    <message>
        <source>The date that lies N working days after each DATE, one a line.  A DATE on a weekend day or a holiday counts from the first working day after it; a count of 0 or less answers with that working day.  N is read as the window&apos;s count box reads it (the number at its start, a fraction cut off) and must lie from -32768 to 32767.</source>
        <translation>A data que fica N dias úteis depois de cada DATE, uma por linha.  Uma DATE em fim de semana ou feriado conta a partir do primeiro dia útil seguinte; uma contagem de 0 ou menos dá esse dia útil.  N é lido como a caixa de contagem da janela o lê (o número no seu início, sem a parte decimal) e deve ficar entre -32768 e 32767.</translation>
    </message>
    <message>
        <source>The date that lies N working days before each DATE, the mirror of --add: a DATE on a weekend day or a holiday counts from the last working day before it.</source>
        <translation>A data N dias úteis antes de cada DATE, o inverso de --add: uma DATE em fim de semana ou feriado conta a partir do último dia útil anterior.</translation>
    </message>
    <message>
        <source>Writes the holidays as an iCalendar file, one whole-day event each.</source>
        <translation>Grava os feriados como arquivo iCalendar, um evento de dia inteiro para cada um.</translation>
    </message>
    <message>
        <source>The number of working days after FROM up to and including TO; FROM itself is never counted.  Spreadsheet NETWORKDAYS counts FROM as well, and numpy&apos;s busday_count counts FROM but not TO, so their numbers can differ from this one by one.</source>
        <translation>O número de dias úteis depois de FROM até TO, inclusive; o próprio FROM nunca é contado.  DIATRABALHOTOTAL das planilhas também conta FROM, e busday_count do numpy conta FROM mas não TO, então os números deles podem diferir deste em um.</translation>
    </message>
    <message>
        <source>Answers the working-day calculator in the terminal, with the weekend days and holidays of the settings file.</source>
        <translation>Responde no terminal à pergunta do cálculo de dias úteis, com os dias de fim de semana e os feriados do arquivo de configurações.</translation>
    </message>
    <message>
        <source>Dates are read as YYYY-MM-DD or in any form the window&apos;s start box reads in your locale.</source>
        <translation>As datas são lidas como YYYY-MM-DD ou em qualquer forma que a caixa de data inicial da janela leia na sua localidade.</translation>
    </message>
    <message>
        <source>A date that starts with &quot;-&quot; goes after &quot;--&quot;.</source>
        <translation>Uma data que começa com “-” vem depois de “--”.</translation>
    </message>
    <message>
        <source>Without DATE, --add and --subtract read the dates from standard input and write one line for each line read: the answer, or an empty line when there is none, with the reason and the line&apos;s number on standard error.</source>
        <translation>Sem DATE, --add e --subtract leem as datas da entrada padrão e escrevem uma linha para cada linha lida: a resposta, ou uma linha vazia quando não há, com o motivo e o número da linha na saída de erro padrão.</translation>
    </message>
    <message>
        <source>Without --settings the program reads the file the window&apos;s Read reads; when there is none it counts with Saturday and Sunday off and no holidays, and says so on standard error.</source>
        <translation>Sem --settings, o programa lê o arquivo que “Carregar” lê na janela; quando não há nenhum, conta com sábado e domingo livres e sem feriados, e avisa isso na saída de erro padrão.</translation>
    </message>
    <message>
        <source>Without options the program opens its window; given only the name of an .ics file, it opens the window and imports the file&apos;s holidays there.</source>
        <translation>Sem opções, o programa abre sua janela; com apenas o nome de um arquivo .ics, abre a janela e importa ali os feriados do arquivo.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every question was answered, 1 when the settings file cannot be read or a line of standard input got no answer, 2 for a wrong use of the options.</source>
        <translation>Status de saída: 0 quando todas as perguntas foram respondidas, 1 quando o arquivo de configurações não pode ser lido ou uma linha da entrada padrão ficou sem resposta, 2 para um uso errado das opções.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie before %2.</source>
        <translation>%1 não tem resposta: cairia antes de %2.</translation>
    </message>
    <message>
        <source>Adds the holidays of an iCalendar file to the settings file, all of them or none, and says how many were added, already listed or skipped.  Only the days in the years A to B count, or in this year and the next, of single events and repeating ones alike; the days outside are counted apart.  --years all takes every year the file&apos;s dates reach, a repeating event without an end up to 2050.  Properties that carry no dates and cannot be read (such as an empty DESCRIPTION) are left out and counted; a damaged date refuses the file and names its line.</source>
        <translation>Adiciona os feriados de um arquivo iCalendar ao arquivo de configurações, todos ou nenhum, e informa quantos foram adicionados, já estavam na lista ou foram ignorados.  Contam apenas os dias dos anos de A a B, ou deste ano e do próximo, tanto de eventos únicos quanto de recorrentes; os dias fora são contados à parte.  --years all usa todos os anos que as datas do arquivo alcançam, e um evento recorrente sem fim até 2050.  Propriedades sem datas que não podem ser lidas (como uma DESCRIPTION vazia) são deixadas de lado e contadas; uma data danificada faz o arquivo ser recusado e indica sua linha.</translation>
    </message>
    <message>
        <source>The years %1 are in the wrong order: give the first year first, as in %2-%3.</source>
        <translation>Os anos %1 estão na ordem errada: informe primeiro o primeiro ano, assim: %2-%3.</translation>
    </message>
    <message>
        <source>It has no entry %1: it is not this program&apos;s window library.</source>
        <translation>Falta o ponto de entrada %1: não é a biblioteca de janela deste programa.</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 could not be loaded.
%2</source>
        <translation>Não é possível abrir a janela: não foi possível carregar sua biblioteca %1.
%2</translation>
    </message>
    <message>
        <source>Cannot open the window: its library %1 is missing. It was looked for as %2. Install the program again, or copy the library beside the program.</source>
        <translation>Não é possível abrir a janela: falta sua biblioteca %1. Ela foi procurada como %2. Reinstale o programa ou copie a biblioteca para junto do programa.</translation>
    </message>
    <message>
        <source>%1 lies outside the calendar, which runs from %2 to %3.</source>
        <translation>%1 está fora do calendário, que vai de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 has no answer: it would lie after %2.</source>
        <translation>%1 não tem resposta: cairia depois de %2.</translation>
    </message>
    <message>
        <source>Count the public holidays of the region CODE (such as DE-BY) instead of the settings file&apos;s region; none counts none.</source>
        <translation>Contar os feriados da região CODE (por exemplo DE-BY) em vez da região do arquivo de configurações; none não conta nenhum.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Write the region CODE into the settings file, as the window&apos;s Save writes it; none removes it.</source>
        <translation>Gravar a região CODE no arquivo de configurações, como o “Salvar” da janela grava; none a remove.</translation>
    </message>
    <message>
        <source>List the regions whose public holidays are built in: the code, the name and the years with data.</source>
        <translation>Listar as regiões cujos feriados vêm embutidos: o código, o nome e os anos com dados.</translation>
    </message>
    <message>
        <source>--region does not go with %1.</source>
        <translation>--region não pode ser usado com %1.</translation>
    </message>
    <message>
        <source>There are no public holidays for the region %1; give a code that --regions lists, such as DE-BY, or none.</source>
        <translation>Não há feriados para a região %1; informe um código listado por --regions, como DE-BY, ou none.</translation>
    </message>
    <message>
        <source>%1 is not a date: %2 is a %3, not a %4.</source>
        <translation>%1 não é uma data: %2 é %3, não %4.</translation>
    </message>
    <message>
        <source>Remove the holidays before DATE from the settings file, as the window&apos;s Save writes it, and say how many were removed.</source>
        <translation>Remove do arquivo de configurações os feriados anteriores a DATE, como faz “Salvar” na janela, e informa quantos foram removidos.</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Removes every holiday before DATE, saves the settings file and says how many were removed.</source>
        <translation>Remove todos os feriados anteriores a DATE, salva o arquivo de configurações e informa quantos foram removidos.</translation>
    </message>
    <message>
        <source>--import names each date it adds after the SUMMARY of its events (a date already listed keeps its own name) and then lists the dates added as --list does; --export writes each holiday&apos;s name as its event&apos;s SUMMARY.</source>
        <translation>--import dá a cada data adicionada o nome do SUMMARY de seus eventos (uma data que já está na lista mantém o próprio nome) e depois lista as datas adicionadas como --list; --export grava o nome de cada feriado como SUMMARY de seu evento.</translation>
    </message>
    <message>
        <source>Nothing to do: give --add N or --count FROM TO, --import FILE or --export FILE, --list or --remove-before DATE.</source>
        <translation>Nada a fazer: informe --add N ou --count FROM TO, --import FILE ou --export FILE, --list ou --remove-before DATE.</translation>
    </message>
    <message>
        <source>Holidays removed: %1, still listed: %2</source>
        <translation>Feriados removidos: %1, ainda na lista: %2</translation>
    </message>
    <message>
        <source>Print the holidays of the settings file, one a line: the date as YYYY-MM-DD, a tab, the weekday in English, a tab and the name; then the working days, each with a fourth field &quot;working&quot;.</source>
        <translation>Mostra os feriados do arquivo de configurações, um por linha: a data como AAAA-MM-DD, uma tabulação, o dia da semana em inglês, uma tabulação e o nome; depois os dias úteis, cada um com um quarto campo &quot;working&quot;.</translation>
    </message>
    <message>
        <source>Make DATE a working day in the settings file, as the window&apos;s Working Day does: a weekend date or a public holiday becomes a working date.</source>
        <translation>Torna DATA um dia útil no arquivo de configurações, como faz &quot;Dia útil&quot; na janela: um dia de fim de semana ou um feriado passa a ser dia útil.</translation>
    </message>
    <message>
        <source>Make DATE a non-working day in the settings file, as the window&apos;s Non-Working Day does: a working date is taken off its list.</source>
        <translation>Torna DATA um dia não útil no arquivo de configurações, como faz &quot;Dia não útil&quot; na janela: um dia útil é tirado da sua lista.</translation>
    </message>
    <message>
        <source>Prints the holidays, one a line: YYYY-MM-DD, a tab, the weekday in English, a tab and the holiday&apos;s name (empty when it has none).  Prints nothing when there are none.  The working days (weekend dates and public holidays that are worked) follow on lines of their own with a fourth field, &quot;working&quot;: 2026-02-14, Saturday, the name (&quot;Make-up day (CN)&quot; for a region&apos;s, empty for your own) and &quot;working&quot;, separated by tabs.</source>
        <translation>Mostra os feriados, um por linha: AAAA-MM-DD, uma tabulação, o dia da semana em inglês, uma tabulação e o nome do feriado (vazio quando não tem).  Não mostra nada quando não há nenhum.  Os dias úteis (dias de fim de semana e feriados em que se trabalha) vêm em linhas próprias com um quarto campo, &quot;working&quot;: 2026-02-14, Saturday, o nome (&quot;Make-up day (CN)&quot; para os da região, vazio para os seus) e &quot;working&quot;, separados por tabulações.</translation>
    </message>
    <message>
        <source>--work makes DATE a working day, as the window&apos;s Working Day does: a weekend date or a public holiday of the region becomes a working date, which --add, --subtract and --count then count; a holiday on DATE is taken off the list.  --no-work undoes it, as Non-Working Day does: a working date is taken off its list, and any other working day becomes a holiday.  Both save the settings file and say what DATE now is.</source>
        <translation>--work torna DATA um dia útil, como &quot;Dia útil&quot; na janela: um dia de fim de semana ou um feriado da região passa a ser dia útil, que --add, --subtract e --count passam a contar; um feriado em DATA é tirado da lista.  --no-work desfaz isso, como &quot;Dia não útil&quot;: um dia útil é tirado da sua lista, e qualquer outro dia útil passa a ser feriado.  Os dois salvam o arquivo de configurações e dizem o que DATA é agora.</translation>
    </message>
    <message>
        <source>Cannot add more working days: the list holds %1 already. Remove some with --no-work first.</source>
        <translation>Não é possível adicionar mais dias úteis: a lista já tem %1. Remova alguns antes com --no-work.</translation>
    </message>
    <message>
        <source>Cannot add more holidays: the list holds %1 already. Remove some with --remove-before first.</source>
        <translation>Não é possível adicionar mais feriados: a lista já tem %1. Remova alguns antes com --remove-before.</translation>
    </message>
    <message>
        <source>%1 is a working day.</source>
        <translation>%1 é um dia útil.</translation>
    </message>
    <message>
        <source>%1 is a non-working day.</source>
        <translation>%1 é um dia não útil.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s bank holidays too.</source>
        <translation>Com --region ou --set-region: contar também os feriados bancários da região.</translation>
    </message>
    <message>
        <source>With --region or --set-region: count the region&apos;s optional days off too.</source>
        <translation>Com --region ou --set-region: contar também os pontos facultativos da região.</translation>
    </message>
    <message>
        <source>With a region, --add, --subtract and --count count its public holidays too, and warn when an answer lies outside the years with data or in years whose holidays are only estimated.  --list and --export give its public holidays after the list, in the years A to B or in this year and the next, each name followed by the code in brackets.  --bank-holidays and --optional-days count its bank holidays and optional days off too.</source>
        <translation>Com uma região, --add, --subtract e --count contam também os feriados dela e avisam quando uma resposta cai fora dos anos com dados ou em anos cujos feriados são apenas estimados.  --list e --export dão os feriados dela depois da lista, nos anos de A a B ou neste ano e no próximo, cada nome seguido do código entre parênteses.  --bank-holidays e --optional-days contam também os feriados bancários e os pontos facultativos dela.</translation>
    </message>
    <message>
        <source>Lists the regions whose public holidays are built in, from date-holidays and chinese-days: the ISO code, the name and the years with data, one a line, and for a region whose later years are estimated, the last year with official data.</source>
        <translation>Lista as regiões cujos feriados vêm embutidos, tirados do date-holidays e do chinese-days: o código ISO, o nome e os anos com dados, uma por linha, e, para uma região cujos últimos anos são estimados, o último ano com dados oficiais.</translation>
    </message>
    <message>
        <source>Writes the region into the settings file: its public holidays then count as non-working days, as a region chosen in the window does; with --bank-holidays or --optional-days, those days too.  --set-region none removes it.  --region CODE uses a region for one run, in place of the file&apos;s.</source>
        <translation>Grava a região no arquivo de configurações: seus feriados passam a contar como dias não úteis, como acontece com uma região escolhida na janela; com --bank-holidays ou --optional-days, também esses dias.  --set-region none a remove.  --region CODE usa uma região só nessa execução, no lugar da do arquivo.</translation>
    </message>
    <message>
        <source>%1 goes with --region or --set-region.</source>
        <translation>%1 vai com --region ou --set-region.</translation>
    </message>
    <message>
        <source>%1 needs a region, not none.</source>
        <translation>%1 precisa de uma região, não de none.</translation>
    </message>
    <message>
        <source>With --import: take the dates of the years A to B instead of this year and the next; a single year A takes that year alone; &quot;all&quot; takes every year the file&apos;s dates reach.</source>
        <translation>Com --import: usa as datas dos anos de A a B em vez deste ano e do próximo; um só ano A usa apenas esse ano; &quot;all&quot; usa todos os anos que as datas do arquivo alcançam.</translation>
    </message>
    <message>
        <source>There is no calendar file &quot;%1&quot;.</source>
        <translation>Não existe o arquivo de calendário “%1”.</translation>
    </message>
    <message>
        <source>The calendar file &quot;%1&quot; cannot be read.</source>
        <translation>Não é possível ler o arquivo de calendário “%1”.</translation>
    </message>
    <message>
        <source>The years %1 are neither one year nor two years from 1 to 9999, such as 2027 or 2027-2028.</source>
        <translation>%1 não é nem um ano nem dois anos de 1 a 9999, como 2027 ou 2027-2028.</translation>
    </message>
    <message>
        <source>No settings file %1; counting with Saturday and Sunday off and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>Nenhum arquivo de configurações %1; contando com sábado e domingo livres e os feriados oficiais de %2.</translation>
    </message>
    <message>
        <source>No settings file %1; starting with Saturday and Sunday off, an empty holiday list and the public holidays of %2.</source>
        <extracomment>%1 the settings file, %2 the code of a region such as DE-BY.</extracomment>
        <translation>Nenhum arquivo de configurações %1; começando com sábado e domingo livres, uma lista de feriados vazia e os feriados oficiais de %2.</translation>
    </message>
    <message>
        <source>Subscribe to the calendar published at URL (https://, http:// or webcal://): fetch it, keep its days in the settings file and count them besides the holiday list.</source>
        <translation>Assinar o calendário publicado em URL (https://, http:// ou webcal://): buscá-lo, guardar seus dias no arquivo de configurações e contá-los além da lista de feriados.</translation>
    </message>
    <message>
        <source>URL</source>
        <extracomment>The name of an option&apos;s value in --help: a web address.</extracomment>
        <translation>URL</translation>
    </message>
    <message>
        <source>List the subscribed calendars: the address, the name, the days kept, the last good fetch and the next one due.</source>
        <translation>Listar os calendários assinados: o endereço, o nome, os dias guardados, a última busca bem-sucedida e a próxima prevista.</translation>
    </message>
    <message>
        <source>Fetch every subscribed calendar now and keep the new copies.</source>
        <translation>Buscar agora cada calendário assinado e guardar as novas cópias.</translation>
    </message>
    <message>
        <source>End the subscription to the calendar at URL.</source>
        <translation>Encerrar a assinatura do calendário em URL.</translation>
    </message>
    <message>
        <source>Subscribes to a calendar that is published at an address, as companies, schools and governments publish their closing days: fetches it, says what it gives as --import does, and keeps the last good copy of its days in the settings file, apart from the holiday list.  Its days count as non-working days, in this year and the next at each fetch unless --years fixes the years.  --refresh fetches every subscription again (asking the server only for a changed copy); a fetch that fails or gives a broken calendar keeps the last good copy and says so.  --subscriptions lists them, --unsubscribe URL ends one.  --add, --subtract, --count and --list use the last good copies and never wait for the network.</source>
        <translation>Assina um calendário publicado em um endereço, como empresas, escolas e governos publicam seus dias de fechamento: busca-o, diz o que ele traz como o --import faz e guarda a última cópia boa dos seus dias no arquivo de configurações, separada da lista de feriados.  Seus dias contam como dias não úteis, no ano corrente e no seguinte a cada busca, a menos que --years fixe os anos.  --refresh busca de novo cada assinatura (pedindo ao servidor só uma cópia alterada); uma busca que falha ou traz um calendário com defeito mantém a última cópia boa e avisa.  --subscriptions as lista, --unsubscribe URL encerra uma.  --add, --subtract, --count e --list usam as últimas cópias boas e nunca esperam pela rede.</translation>
    </message>
    <message>
        <source>--years goes with --import, --export, --list and --subscribe only.</source>
        <translation>--years só vai com --import, --export, --list e --subscribe.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar at %1.</source>
        <translation>Calendário em %1 assinado.</translation>
    </message>
    <message>
        <source>Subscribed to the calendar %1 at %2.</source>
        <translation>Calendário %1 em %2 assinado.</translation>
    </message>
    <message>
        <source>Days: %1 (%2)</source>
        <translation>Dias: %1 (%2)</translation>
    </message>
    <message>
        <source>On your holiday list already: %1, on weekend days: %2</source>
        <translation>Já na sua lista de feriados: %1, em dias de fim de semana: %2</translation>
    </message>
    <message>
        <source>They count besides your holiday list and take none of its room.</source>
        <translation>Eles contam além da sua lista de feriados e não ocupam espaço nela.</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 não é um endereço de calendário: informe um que comece com https://, http:// ou webcal://.</translation>
    </message>
    <message>
        <source>There are %1 subscriptions already, as many as the settings file keeps. Remove one with --unsubscribe first.</source>
        <translation>Já há %1 assinaturas, tantas quanto o arquivo de configurações guarda. Remova uma com --unsubscribe primeiro.</translation>
    </message>
    <message>
        <source>There are no subscriptions to refresh.</source>
        <translation>Não há assinaturas para atualizar.</translation>
    </message>
    <message>
        <source>There is no subscription to %1.</source>
        <translation>Não há assinatura de %1.</translation>
    </message>
    <message>
        <source>The subscription to %1 was removed.</source>
        <translation>A assinatura de %1 foi removida.</translation>
    </message>
    <message>
        <source>warning: there is no keyring to keep the password in: it is asked for again at each fetch.</source>
        <translation>aviso: não há chaveiro para guardar a senha; ela será pedida de novo a cada busca.</translation>
    </message>
    <message>
        <source>Give the command on a terminal to type them; the password is then kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>Execute o comando em um terminal para digitá-los; a senha fica então guardada no chaveiro da área de trabalho, nunca no arquivo de configurações.</translation>
    </message>
    <message>
        <source>The calendar at %1 asks for a user name and password.</source>
        <translation>O calendário em %1 pede um nome de usuário e uma senha.</translation>
    </message>
    <message>
        <source>User name: </source>
        <extracomment>Asked on the terminal; the user name offered is in brackets, taken by pressing Enter.</extracomment>
        <translation>Nome de usuário: </translation>
    </message>
    <message>
        <source>User name [%1]: </source>
        <translation>Nome de usuário [%1]: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Senha: </translation>
    </message>
    <message>
        <source>warning: public holidays of %1 are known for %2–%3 only; days outside those years are counted without them.</source>
        <extracomment>%1 a region&apos;s code, %2–%3 the years of its data.</extracomment>
        <translation>aviso: os feriados de %1 só são conhecidos para %2–%3; os dias fora desses anos são contados sem eles.</translation>
    </message>
    <message>
        <source>warning: the public holidays of %1 after %2 are estimated, as the official list for those years is not published yet; they are counted as the rules give them.</source>
        <extracomment>%1 a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>aviso: os feriados de %1 depois de %2 são estimados, pois a lista oficial desses anos ainda não foi publicada; eles são contados como as regras os dão.</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: writes the weekend days and holidays to the settings file. Short: the button is about 57 pixels wide.</extracomment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: loads the weekend days and holidays from the settings file, in place of those the window shows. Short: the button is about 57 pixels wide.</extracomment>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Previous year</source>
        <extracomment>What a screen reader says for the buttons &quot;&lt;&lt;&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; and &quot;&gt;&gt;&quot;.</extracomment>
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
        <extracomment>Stands in the month title only until the first month is shown.</extracomment>
        <translation>Mês/Ano</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Visão do mês</translation>
    </message>
    <message>
        <source>Make</source>
        <extracomment>Caption of the frame that holds the two choices &quot;Working Day&quot; and &quot;Non-Working Day&quot;: a click on one makes the selected day or weekday that (as in &quot;Make it a working day&quot;). One short word or two.</extracomment>
        <translation>Marcar como</translation>
    </message>
    <message>
        <source>Working Day</source>
        <extracomment>A choice that makes the selected date, or every such weekday, a working day. At most about 89 pixels wide.</extracomment>
        <translation>Dia útil</translation>
    </message>
    <message>
        <source>Non-Working Day</source>
        <extracomment>A choice that makes the selected date a holiday, or every such weekday a weekend day. At most about 89 pixels wide.</extracomment>
        <translation>Dia não útil</translation>
    </message>
    <message>
        <source>Shown as working day</source>
        <extracomment>What a screen reader says for the arrow that marks the status of the selection.</extracomment>
        <translation>Exibido como dia útil</translation>
    </message>
    <message>
        <source>Shown as non-working day</source>
        <translation>Exibido como dia não útil</translation>
    </message>
    <message>
        <source>WorkDay Calculator</source>
        <extracomment>Caption of the frame of the calculator: a start date plus a number of working days gives the resulting date. At most about 110 pixels.</extracomment>
        <translation>Cálculo de dias úteis</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>Between the start date above it and the number of working days below it: the start date plus that many working days. About 41 pixels.</extracomment>
        <translation>mais</translation>
    </message>
    <message>
        <source>Number of working days</source>
        <translation>Número de dias úteis</translation>
    </message>
    <message>
        <source>WorkDays</source>
        <extracomment>Stands after the box with the number of working days, as the unit of that number (&quot;5 working days&quot;). About 57 pixels.</extracomment>
        <translation>dias úteis</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>Data resultante</translation>
    </message>
    <message>
        <source>Cannot Add More Holidays</source>
        <extracomment>The holiday list is full (it holds at most 100 dates).</extracomment>
        <translation>Não é possível adicionar mais feriados.</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Title of the box that says the list of working dates is full.
----------
Title of the box that says the holiday list is full.</extracomment>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <extracomment>The key of the choice &quot;Working Day&quot;: Alt and a letter of its translated caption, not one of the other choice&apos;s key. Where the caption has no letter the keyboard types (Japanese, Chinese), the caption shows the letter in brackets, as in &quot;営業日(W)&quot;.</extracomment>
        <translation>Alt+T</translation>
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
        <translation>Estado atual da seleção</translation>
    </message>
    <message>
        <source>Cannot Add More Working Days</source>
        <extracomment>The list of working dates is full (it holds at most 100 dates).</extracomment>
        <translation>Não é possível adicionar mais dias úteis.</translation>
    </message>
    <message>
        <source>Mark Every %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a working day: &quot;Mark Every Saturday Working&quot;.</extracomment>
        <translation>Marcar %1 como dia útil toda semana</translation>
    </message>
    <message>
        <source>Mark Every %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for making a weekday a weekend day: &quot;Mark Every Saturday Non-Working&quot;.</extracomment>
        <translation>Marcar %1 como dia não útil toda semana</translation>
    </message>
    <message>
        <source>Mark %1 Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a working day: &quot;Mark 14/02/2026 Working&quot;.</extracomment>
        <translation>Marcar %1 como dia útil</translation>
    </message>
    <message>
        <source>Mark %1 Non-Working</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for a date made a non-working day: &quot;Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Marcar %1 como dia não útil</translation>
    </message>
    <message>
        <source>Holiday List…</source>
        <translation>Lista de feriados…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::FileQuestions</name>
    <message>
        <source>%1 holds 1 holiday and a weekend that this window has not read.</source>
        <translation>%1 contém 1 feriado e dias de fim de semana que esta janela não carregou.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays and a weekend that this window has not read.</source>
        <translation>
            <numerusform>%1 contém %Ln feriado e dias de fim de semana que esta janela não carregou.</numerusform>
            <numerusform>%1 contém %Ln feriados e dias de fim de semana que esta janela não carregou.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds 1 holiday that this window has not read.</source>
        <translation>%1 contém 1 feriado que esta janela não carregou.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln holidays that this window has not read.</source>
        <translation>
            <numerusform>%1 contém %Ln feriado que esta janela não carregou.</numerusform>
            <numerusform>%1 contém %Ln feriados que esta janela não carregou.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds a weekend that this window has not read.</source>
        <translation>%1 contém dias de fim de semana que esta janela não carregou.</translation>
    </message>
    <message>
        <source>%1 gives 1 holiday another name than this window does.</source>
        <translation>%1 dá a 1 feriado um nome diferente do desta janela.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %Ln holidays other names than this window does.</source>
        <translation>
            <numerusform>%1 dá a %Ln feriado um nome diferente do desta janela.</numerusform>
            <numerusform>%1 dá a %Ln feriados nomes diferentes dos desta janela.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no region, unlike this window.</source>
        <translation>%1 não contém nenhuma região, ao contrário desta janela.</translation>
    </message>
    <message>
        <source>%1 holds the region %2, which this window has not read.</source>
        <translation>%1 contém a região %2, que esta janela não carregou.</translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the holidays that this window shows.</source>
        <translation>
            <numerusform>%1 não contém mais %Ln dos feriados que esta janela mostra.</numerusform>
            <numerusform>%1 não contém mais %Ln dos feriados que esta janela mostra.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed since this window last read or saved it.</source>
        <translation>%1 mudou desde a última vez que esta janela o carregou ou salvou.</translation>
    </message>
    <message>
        <source>Merge and Save keeps the changes of both. Replace writes only what this window shows.</source>
        <translation>“Mesclar e salvar” mantém as alterações de ambos. “Substituir” grava apenas o que esta janela mostra.</translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln holidays, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>Não é possível mesclar: juntos teriam %Ln feriado, mais do que os %1 que a lista comporta. “Substituir” grava apenas o que esta janela mostra.</numerusform>
            <numerusform>Não é possível mesclar: juntos teriam %Ln feriados, mais do que os %1 que a lista comporta. “Substituir” grava apenas o que esta janela mostra.</numerusform>
        </translation>
    </message>
    <message>
        <source>The two cannot be merged: together they would make all seven days of the week weekend days. Replace writes only what this window shows.</source>
        <translation>Não é possível mesclar: juntos tornariam os sete dias da semana dias de fim de semana. “Substituir” grava apenas o que esta janela mostra.</translation>
    </message>
    <message>
        <source>Replace writes the settings this window shows in its place. Cancel leaves the file as it is.</source>
        <translation>“Substituir” grava em seu lugar as configurações que esta janela mostra. “Cancelar” deixa o arquivo como está.</translation>
    </message>
    <message>
        <source>Merge and Save</source>
        <extracomment>Button: writes the window&apos;s changes and the file&apos;s together into the file.</extracomment>
        <translation>Mesclar e salvar</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>Button: writes what the window shows over the file, dropping the file&apos;s changes.</extracomment>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and read the file?</source>
        <translation>Descartar as alterações não salvas e carregar o arquivo?</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>Button: drops the window&apos;s unsaved changes and loads the settings file, as the window&apos;s &quot;Read&quot; button does; use the same word as that button.</extracomment>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>The weekend days or holidays have changed since they were last saved or read. Save them before the program ends?</source>
        <translation>Os dias de fim de semana ou os feriados mudaram desde a última vez que foram salvos ou carregados. Salvá-los antes de sair?</translation>
    </message>
    <message>
        <source>%1 holds 1 working day that this window has not read.</source>
        <translation>%1 contém 1 dia útil que esta janela não carregou.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %Ln working days that this window has not read.</source>
        <translation>
            <numerusform>%1 contém %Ln dia útil que esta janela não carregou.</numerusform>
            <numerusform>%1 contém %Ln dias úteis que esta janela não carregou.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer holds %Ln of the working days that this window shows.</source>
        <translation>
            <numerusform>%1 não contém mais %Ln dos dias úteis que esta janela mostra.</numerusform>
            <numerusform>%1 não contém mais %Ln dos dias úteis que esta janela mostra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The two cannot be merged: together they would list %Ln working days, more than the %1 the list can hold. Replace writes only what this window shows.</source>
        <translation>
            <numerusform>Não é possível mesclar os dois: juntos eles listariam %Ln dia útil, mais do que os %1 que a lista comporta. Substituir grava só o que esta janela mostra.</numerusform>
            <numerusform>Não é possível mesclar os dois: juntos eles listariam %Ln dias úteis, mais do que os %1 que a lista comporta. Substituir grava só o que esta janela mostra.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was saved. Create that file again, or remove the link so that Save writes a file of its own in its place, then save again.</source>
        <translation>Nada foi salvo. Crie esse arquivo de novo, ou remova o link para que Salvar grave um arquivo próprio no lugar dele, e salve novamente.</translation>
    </message>
    <message>
        <source>%1 holds subscribed calendars, or copies of them, that this window has not read.</source>
        <translation>%1 contém calendários assinados, ou cópias deles, que esta janela não leu.</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and open %1?</source>
        <extracomment>%1 the settings file to open.</extracomment>
        <translation>Descartar as alterações não salvas e abrir %1?</translation>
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
        <translation>(sem nome)</translation>
    </message>
    <message>
        <source>Skipped, events with times of day (meetings): %1</source>
        <translation>Ignorados, eventos com horário (reuniões): %1</translation>
    </message>
    <message>
        <source>Skipped, cancelled events: %1</source>
        <translation>Ignorados, eventos cancelados: %1</translation>
    </message>
    <message>
        <source>Skipped, events without a date: %1</source>
        <translation>Ignorados, eventos sem data: %1</translation>
    </message>
    <message>
        <source>Skipped, dates before the year 1 or after the year 9999: %1</source>
        <translation>Ignoradas, datas antes do ano 1 ou depois do ano 9999: %1</translation>
    </message>
    <message>
        <source>Cannot import holidays from the calendar file &quot;%1&quot;.
%2</source>
        <translation>Não é possível importar feriados do arquivo de calendário “%1”.
%2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, too large for a calendar of holidays. Export fewer years from the calendar program, then import that file.</source>
        <translation>O arquivo tem mais de %1 MB, grande demais para um calendário de feriados. Exporte menos anos do programa de calendário e importe esse arquivo.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it holds no calendar that can be read. Choose an .ics file exported by a calendar program.</source>
        <translation>O arquivo não é um arquivo iCalendar: não contém nenhum calendário legível. Escolha um arquivo .ics exportado por um programa de calendário.</translation>
    </message>
    <message>
        <source>The file&apos;s parts lie inside one another more deeply than in any calendar, so it is not read. Choose an .ics file exported by a calendar program.</source>
        <translation>As partes do arquivo estão aninhadas mais profundamente do que em qualquer calendário, então ele não é lido. Escolha um arquivo .ics exportado por um programa de calendário.</translation>
    </message>
    <message>
        <source>The calendar in the file holds no events, so there are no dates to import.</source>
        <translation>O calendário do arquivo não contém eventos, então não há datas para importar.</translation>
    </message>
    <message>
        <source>Holidays added: %1</source>
        <translation>Feriados adicionados: %1</translation>
    </message>
    <message>
        <source>Already listed: %1</source>
        <translation>Já listados: %1</translation>
    </message>
    <message>
        <source>Holidays imported from the calendar file &quot;%1&quot;.
%2</source>
        <translation>Feriados importados do arquivo de calendário “%1”.
%2</translation>
    </message>
    <message>
        <source>Non-working day</source>
        <translation>Dia não útil</translation>
    </message>
    <message>
        <source>Cannot export the holidays to the calendar file &quot;%1&quot;.
%2</source>
        <translation>Não é possível exportar os feriados para o arquivo de calendário “%1”.
%2</translation>
    </message>
    <message>
        <source>Skipped, events that end before they start: %1</source>
        <translation>Ignorados, eventos que terminam antes de começar: %1</translation>
    </message>
    <message>
        <source>Skipped, events with a negative length (DURATION): %1</source>
        <translation>Ignorados, eventos com duração negativa (DURATION): %1</translation>
    </message>
    <message>
        <source>Skipped, events and other parts after the end of the calendar (END:VCALENDAR): %1</source>
        <translation>Ignorados, eventos e outras partes após o fim do calendário (END:VCALENDAR): %1</translation>
    </message>
    <message>
        <source>Skipped, dates outside %1: %2</source>
        <translation>Ignoradas, datas fora de %1: %2</translation>
    </message>
    <message>
        <source>Properties that could not be read, ignored: %1</source>
        <translation>Propriedades que não puderam ser lidas, deixadas de lado: %1</translation>
    </message>
    <message>
        <source>Events that repeat without an end were counted up to %1.</source>
        <translation>Os eventos recorrentes sem fim foram contados até %1.</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 na linha %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>The reading of the file was stopped.</source>
        <translation>A leitura do arquivo foi interrompida.</translation>
    </message>
    <message>
        <source>Part of the event &quot;%1&quot; cannot be read%2, so its dates are not certain. Correct the file or export it again.</source>
        <translation>Uma parte do evento &quot;%1&quot; não pode ser lida%2, então suas datas não são certas. Corrija o arquivo ou exporte-o novamente.</translation>
    </message>
    <message>
        <source>Part of the time zone &quot;%1&quot; cannot be read%2, so the dates of its events are not certain. Correct the file or export it again.</source>
        <translation>Uma parte do fuso horário &quot;%1&quot; não pode ser lida%2, então as datas de seus eventos não são certas. Corrija o arquivo ou exporte-o novamente.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; names a day or time that does not exist%2, such as a 13th month or 30 February. Correct the file or export it again.</source>
        <translation>O evento &quot;%1&quot; indica um dia ou horário que não existe%2, como um 13º mês ou 30 de fevereiro. Corrija o arquivo ou exporte-o novamente.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; repeats in a way that cannot be imported%2: more than one rule, an exception rule (EXRULE), repeats within a day, or extra periods. Export the calendar with single dates, or remove that event.</source>
        <translation>O evento &quot;%1&quot; se repete de um modo que não pode ser importado%2: mais de uma regra, uma regra de exceção (EXRULE), repetições dentro de um dia ou períodos extras. Exporte o calendário com datas avulsas ou remova esse evento.</translation>
    </message>
    <message>
        <source>The file holds repeating events (&quot;%1&quot;%2), and their dates can only be worked out within the years %3 to %4. Choose years within them.</source>
        <translation>O arquivo contém eventos recorrentes (&quot;%1&quot;%2), e suas datas só podem ser calculadas dentro dos anos de %3 a %4. Escolha anos dentro deles.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the event &quot;%1&quot;%2 repeats too often to be worked out for so many years. Choose fewer years, or export fewer events.</source>
        <translation>Este calendário demora demais para ser expandido: o evento &quot;%1&quot;%2 se repete com frequência demais para ser calculado em tantos anos. Escolha menos anos ou exporte menos eventos.</translation>
    </message>
    <message>
        <source>This calendar takes too long to expand: the time zone &quot;%1&quot;%2 changes its clocks far more often than any real time zone. Correct the file or export it again.</source>
        <translation>Este calendário demora demais para ser expandido: o fuso horário &quot;%1&quot;%2 muda os relógios com muito mais frequência que qualquer fuso real. Corrija o arquivo ou exporte-o novamente.</translation>
    </message>
    <message>
        <source>Dates in the file: %1, not listed yet: %2.</source>
        <translation>Datas no arquivo: %1, ainda não na lista: %2.</translation>
    </message>
    <message>
        <source>By year: %1.</source>
        <translation>Por ano: %1.</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2. Nothing was added.</source>
        <translation>Espaço livre na lista de feriados: %1 de %2. Nada foi adicionado.</translation>
    </message>
    <message>
        <source>Fewer years will fit: choose fewer years.</source>
        <translation>Menos anos vão caber: escolha menos anos.</translation>
    </message>
    <message>
        <source>Not even one year&apos;s dates fit: remove holidays from the list first.</source>
        <translation>Nem as datas de um só ano cabem: remova primeiro feriados da lista.</translation>
    </message>
    <message>
        <source>This is a folder, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>Isto é uma pasta, não um arquivo de calendário. Informe o nome de um arquivo .ics em vez dela.</translation>
    </message>
    <message>
        <source>This is a named pipe, a device or a socket, not a calendar file. Give the name of an .ics file instead.</source>
        <translation>Isto é um pipe nomeado, um dispositivo ou um socket, não um arquivo de calendário. Informe o nome de um arquivo .ics em vez dele.</translation>
    </message>
    <message>
        <source>Working days in the file: %1, not listed yet: %2.</source>
        <translation>Dias úteis no arquivo: %1, ainda fora da lista: %2.</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2. Nothing was added.</source>
        <translation>Espaço livre na lista de dias úteis: %1 de %2. Nada foi adicionado.</translation>
    </message>
    <message>
        <source>Choose fewer years, or remove working days from the list first.</source>
        <translation>Escolha menos anos ou remova antes alguns dias úteis da lista.</translation>
    </message>
    <message>
        <source>Working days added: %1</source>
        <translation>Dias úteis adicionados: %1</translation>
    </message>
    <message>
        <source>Working days already listed: %1</source>
        <translation>Dias úteis já na lista: %1</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Dia útil</translation>
    </message>
    <message>
        <source>a yearly rule with BYMONTHDAY but without BYMONTH cannot be expanded correctly here</source>
        <translation>uma regra anual com BYMONTHDAY, mas sem BYMONTH, não pode ser expandida corretamente aqui</translation>
    </message>
    <message>
        <source>a negative BYMONTHDAY in a daily rule cannot be expanded correctly here</source>
        <translation>um BYMONTHDAY negativo em uma regra diária não pode ser expandido corretamente aqui</translation>
    </message>
    <message>
        <source>BYSETPOS in a weekly rule cannot be expanded correctly here</source>
        <translation>BYSETPOS em uma regra semanal não pode ser expandido corretamente aqui</translation>
    </message>
    <message>
        <source>BYYEARDAY together with BYMONTH cannot be expanded correctly here</source>
        <translation>BYYEARDAY junto com BYMONTH não pode ser expandido corretamente aqui</translation>
    </message>
    <message>
        <source>BYWEEKNO with a week at the turn of the year, a week counted from the end of the year, or without BYDAY cannot be expanded correctly here</source>
        <translation>BYWEEKNO com uma semana na virada do ano, uma semana contada a partir do fim do ano ou sem BYDAY não pode ser expandido corretamente aqui</translation>
    </message>
    <message>
        <source>the rule does not give the event&apos;s own start (DTSTART), which is always its first date</source>
        <translation>a regra não dá o próprio início do evento (DTSTART), que é sempre a sua primeira data</translation>
    </message>
    <message>
        <source>The calendar library crashed.</source>
        <translation>A biblioteca de calendários travou.</translation>
    </message>
    <message>
        <source>It took too long.</source>
        <translation>Ele demorou demais.</translation>
    </message>
    <message>
        <source>It needed too much memory.</source>
        <translation>Ele precisou de memória demais.</translation>
    </message>
    <message>
        <source>Its answer was too long.</source>
        <translation>A resposta dele era longa demais.</translation>
    </message>
    <message>
        <source>Its answer could not be understood.</source>
        <translation>A resposta dele não pôde ser entendida.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Não foi possível iniciá-lo.</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot; cannot be imported%2: %3. Export the calendar with single dates, or remove that event.</source>
        <translation>O evento &quot;%1&quot; não pode ser importado%2: %3. Exporte o calendário com datas avulsas ou remova esse evento.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped on the rule on line %1 (%2). %3 Nothing was changed. Remove that event, or export the calendar again.</source>
        <translation>Não foi possível ler este calendário: o programa de leitura parou na regra da linha %1 (%2). %3 Nada foi alterado. Remova esse evento ou exporte o calendário novamente.</translation>
    </message>
    <message>
        <source>This calendar could not be read: the reader stopped. %1 Nothing was changed. Export the calendar again, or choose another file.</source>
        <translation>Não foi possível ler este calendário: o programa de leitura parou. %1 Nada foi alterado. Exporte o calendário novamente ou escolha outro arquivo.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates.</source>
        <translation>Nada a importar: o arquivo não tem datas de dia inteiro.</translation>
    </message>
    <message>
        <source>Nothing to import: the file gives no whole-day dates in %1.</source>
        <translation>Nada a importar: o arquivo não tem datas de dia inteiro em %1.</translation>
    </message>
    <message>
        <source>The file&apos;s dates do not fit even for one year: each year gives more than the %1 dates the list can hold.</source>
        <translation>As datas do arquivo não cabem nem para um só ano: cada ano tem mais do que as %1 datas que a lista comporta.</translation>
    </message>
    <message>
        <source>The calendar ends before its END:VCALENDAR line: it came cut off.</source>
        <translation>O calendário termina antes da sua linha END:VCALENDAR: chegou cortado.</translation>
    </message>
    <message>
        <source>The calendar gives %1 days for %2, more than the %3 a subscription can keep. Subscribe for fewer years.</source>
        <translation>O calendário traz %1 dias para %2, mais do que os %3 que uma assinatura pode guardar. Assine por menos anos.</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayCalendarActions</name>
    <message>
        <source>Import holidays from calendar file…</source>
        <translation>Importar feriados de arquivo de calendário…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Export holidays to calendar file…</source>
        <translation>Exportar feriados para arquivo de calendário…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.ics)&quot; as it is.</extracomment>
        <translation>Arquivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>holidays.ics</source>
        <extracomment>The name the export dialog offers for the new file; keep &quot;.ics&quot;.</extracomment>
        <translation>feriados.ics</translation>
    </message>
    <message>
        <source>Import holidays from calendar file</source>
        <translation>Importar feriados de arquivo de calendário</translation>
    </message>
    <message>
        <source>Export holidays to calendar file</source>
        <translation>Exportar feriados para arquivo de calendário</translation>
    </message>
    <message>
        <source>1 holiday added.</source>
        <extracomment>Told to a screen reader once an import has added its dates.</extracomment>
        <translation>1 feriado adicionado.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays added.</source>
        <translation>
            <numerusform>%Ln feriado adicionado.</numerusform>
            <numerusform>%Ln feriados adicionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscribe to Calendar…</source>
        <translation>Assinar calendário…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>Fetches the subscribed calendars again.</extracomment>
        <translation>Atualizar</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Import Holidays from %1</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for an import: &quot;Import Holidays from holidays.ics&quot; (the file&apos;s name).</extracomment>
        <translation>Importar feriados de %1</translation>
    </message>
</context>
<context>
    <name>daytab::HolidayListDialog</name>
    <message>
        <source>Remove Before</source>
        <translation>Remover antes de</translation>
    </message>
    <message>
        <source>Remove every holiday &amp;before:</source>
        <translation>Remover todos os feriados &amp;antes de:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Buttons of the holiday list. &quot;&amp;&quot; goes before the letter that Alt presses the button with: a letter of the translated caption that the other buttons do not use. Remove: removes the selected holidays.</extracomment>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Remove &amp;Before…</source>
        <extracomment>Opens a question for a date and removes every holiday before it.</extracomment>
        <translation>Remover a&amp;ntes de…</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <extracomment>Shows the selected holiday&apos;s month in the window.</extracomment>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feriados</translation>
    </message>
    <message>
        <source>No holiday lies before %1.</source>
        <translation>Nenhum feriado cai antes de %1.</translation>
    </message>
    <message>
        <source>Remove the holiday before %1?</source>
        <extracomment>The one holiday that lies before the date %1: the question whether to remove it.</extracomment>
        <translation>Remover o feriado anterior a %1?</translation>
    </message>
    <message numerus="yes">
        <source>Remove the %Ln holidays before %1?</source>
        <extracomment>%Ln holidays lie before the date %1: the question whether to remove them.</extracomment>
        <translation>
            <numerusform>Remover o %Ln feriado anterior a %1?</numerusform>
            <numerusform>Remover os %Ln feriados anteriores a %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>1 stays listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: one holiday would be left.</extracomment>
        <translation>1 continua na lista.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay listed.</source>
        <extracomment>After the question whether to remove the holidays before a date: how many would be left.</extracomment>
        <translation>
            <numerusform>%Ln continua na lista.</numerusform>
            <numerusform>%Ln continuam na lista.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 holiday removed. %1</source>
        <extracomment>Told to a screen reader after one holiday was removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>1 feriado removido. %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln holidays removed. %1</source>
        <extracomment>Told to a screen reader after holidays were removed from the list; %1 is the count line above the table (&quot;8 of 100 holidays listed&quot;).</extracomment>
        <translation>
            <numerusform>%Ln feriado removido. %1</numerusform>
            <numerusform>%Ln feriados removidos. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Holidays</source>
        <extracomment>The holiday list dialog&apos;s pages: the holidays, and the dates that are worked although they are weekend days or public holidays.</extracomment>
        <translation>F&amp;eriados</translation>
    </message>
    <message>
        <source>&amp;Working Days</source>
        <translation>Dias ú&amp;teis</translation>
    </message>
    <message>
        <source>Edit Holiday List</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for what was done in the dialog Holidays: names changed, holidays removed.</extracomment>
        <translation>Editar a lista de feriados</translation>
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
        <translation>Dia da semana</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>%1 of %2 holidays listed</source>
        <extracomment>Above the table of holidays: how many are listed of the most the list takes, e.g. &quot;23 of 100 holidays listed&quot;.</extracomment>
        <translation>%1 de %2 feriados na lista</translation>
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
        <translation>Importar feriados</translation>
    </message>
    <message>
        <source>Calendar file: %1</source>
        <translation>Arquivo de calendário: %1</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Stands before the first year whose dates are imported (a number box).</extracomment>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Stands before the last year whose dates are imported (a number box).</extracomment>
        <translation>Até</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Button: adds the dates shown to the holiday list.</extracomment>
        <translation>Importar</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e mais %1</translation>
    </message>
    <message>
        <source>New: %1, already listed: %2, on weekend days: %3, outside %4: %5</source>
        <translation>Novas: %1, já na lista: %2, em dias de fim de semana: %3, fora de %4: %5</translation>
    </message>
    <message>
        <source>Room left in the holiday list: %1 of %2.</source>
        <translation>Espaço livre na lista de feriados: %1 de %2.</translation>
    </message>
    <message>
        <source>Every one of these dates is listed already.</source>
        <translation>Todas estas datas já estão na lista.</translation>
    </message>
    <message>
        <source>Reading the calendar file</source>
        <extracomment>What a screen reader says for the progress bar of the import&apos;s preview.</extracomment>
        <translation>Lendo o arquivo de calendário</translation>
    </message>
    <message>
        <source>Dates in the file</source>
        <extracomment>What a screen reader says for the list of the dates the file gives.</extracomment>
        <translation>Datas do arquivo</translation>
    </message>
    <message>
        <source>(working day)</source>
        <extracomment>In the import&apos;s list of dates, after a date that the file gives as a working day (a make-up working day), not a holiday.</extracomment>
        <translation>(dia útil)</translation>
    </message>
    <message>
        <source>Working days: %1, new: %2</source>
        <extracomment>In the import&apos;s preview: the dates the file gives as working days (make-up working days), which go into the list of working days.</extracomment>
        <translation>Dias úteis: %1, novos: %2</translation>
    </message>
    <message>
        <source>Room left in the list of working days: %1 of %2.</source>
        <translation>Espaço livre na lista de dias úteis: %1 de %2.</translation>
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
        <translation>Atalhos de teclado</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The columns of the list of keyboard shortcuts.</extracomment>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>O que faz</translation>
    </message>
    <message>
        <source>Anywhere in the window</source>
        <translation>Em qualquer lugar da janela</translation>
    </message>
    <message>
        <source>In the month view, while it has the focus</source>
        <translation>Na visão do mês, enquanto ela tem o foco</translation>
    </message>
</context>
<context>
    <name>daytab::LockWait</name>
    <message>
        <source>Save goes on as soon as it has finished.</source>
        <translation>O salvamento continua assim que o outro programa terminar.</translation>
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
        <translation>&amp;Hoje</translation>
    </message>
    <message>
        <source>&amp;Week Numbers</source>
        <translation>Números da &amp;semana</translation>
    </message>
    <message>
        <source>&amp;Count Working Days…</source>
        <translation>&amp;Contar dias úteis…</translation>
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
        <translation>O dia anterior ou o seguinte; na linha dos dias da semana, o dia ao lado</translation>
    </message>
    <message>
        <source>The same weekday a week before or after; up from the first week, the weekday row</source>
        <translation>O mesmo dia da semana, uma semana antes ou depois; para cima a partir da primeira semana, a linha dos dias da semana</translation>
    </message>
    <message>
        <source>The month before or after</source>
        <translation>O mês anterior ou o seguinte</translation>
    </message>
    <message>
        <source>The year before or after</source>
        <translation>O ano anterior ou o seguinte</translation>
    </message>
    <message>
        <source>The first or last day of the month</source>
        <translation>O primeiro ou o último dia do mês</translation>
    </message>
    <message>
        <source>Selects the day or the weekday, as a click does</source>
        <translation>Seleciona o dia ou o dia da semana, como um clique</translation>
    </message>
    <message>
        <source>Opens the month view&apos;s menu</source>
        <extracomment>In the list of keyboard shortcuts: what the Menu key and Shift+F10 do.</extracomment>
        <translation>Abre o menu da visão do mês</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a day</source>
        <translation>Estende os dias a contar a partir do dia selecionado, um dia por vez</translation>
    </message>
    <message>
        <source>Stretches the days to count from the selected day by a week</source>
        <translation>Estende os dias a contar a partir do dia selecionado, uma semana por vez</translation>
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
        <translation>E&amp;xportar PDF…</translation>
    </message>
    <message>
        <source>What do you want to print?</source>
        <translation>O que imprimir?</translation>
    </message>
    <message>
        <source>&amp;Year Planner %1</source>
        <extracomment>A button: the whole year of the month shown, on one page. %1 is the year.</extracomment>
        <translation>&amp;Planejador anual %1</translation>
    </message>
    <message>
        <source>&amp;Month: %1</source>
        <extracomment>A button: only the month shown. %1 is the month and its year, &quot;March 2027&quot;.</extracomment>
        <translation>&amp;Mês: %1</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.
%2</source>
        <translation>Não é possível gravar o arquivo PDF “%1”.
%2</translation>
    </message>
    <message>
        <source>PDF file written: %1</source>
        <extracomment>Told to a screen reader once the PDF file is written; %1 is its name.</extracomment>
        <translation>Arquivo PDF gravado: %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Visualizar impressão</translation>
    </message>
</context>
<context>
    <name>daytab::Printout</name>
    <message>
        <source>Holidays and working days</source>
        <extracomment>The heading of the list of named days beside a printed month or year: the holidays with a name, the region&apos;s public holidays and the working days by exception.</extracomment>
        <translation>Feriados e dias úteis</translation>
    </message>
</context>
<context>
    <name>daytab::RangeCount</name>
    <message>
        <source>Working days counted</source>
        <extracomment>What a screen reader calls the count of working days between two dates selected in the month view.</extracomment>
        <translation>Dias úteis contados</translation>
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
        <translation>Feriados</translation>
    </message>
    <message>
        <source>Search by country, region or code</source>
        <translation>Pesquisar por país, região ou código</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>What a screen reader says for the search box of the list of regions.</extracomment>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regiões</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first entry of the list of regions: no region, no public holidays.</extracomment>
        <translation>Nenhuma</translation>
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
        <translation>Usar também os dias de fim de semana dela</translation>
    </message>
    <message>
        <source>No public holidays are counted; only the weekend days and your own list.</source>
        <translation>Nenhum feriado é contado; só os dias de fim de semana e a sua própria lista.</translation>
    </message>
    <message>
        <source>Years with data: %1–%2</source>
        <translation>Anos com dados: %1–%2</translation>
    </message>
    <message>
        <source>Public holidays in %1:</source>
        <translation>Feriados em %1:</translation>
    </message>
    <message>
        <source>%1 (observed)</source>
        <translation>%1 (transferido)</translation>
    </message>
    <message>
        <source>Its weekend days: %1</source>
        <translation>Dias de fim de semana dela: %1</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <extracomment>What a screen reader says for the button that empties the search box.</extracomment>
        <translation>Limpar a pesquisa</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a row of a region&apos;s public holidays: the date and the holiday&apos;s name (&quot;Mon 29 Mar: Easter Monday&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No public holidays are counted now.</source>
        <extracomment>Told to a screen reader once &quot;None&quot; is chosen in Public Holidays.</extracomment>
        <translation>Agora nenhum feriado oficial é contado.</translation>
    </message>
    <message>
        <source>Public holidays of %1 are counted now.</source>
        <extracomment>Told to a screen reader once a region is chosen in Public Holidays: its name as the list shows it, &quot;Germany – Bavaria (DE-BY)&quot;.</extracomment>
        <translation>Agora os feriados de %1 são contados.</translation>
    </message>
    <message>
        <source>Count its bank holidays too</source>
        <translation>Contar também os feriados bancários</translation>
    </message>
    <message>
        <source>Count its optional days off too</source>
        <translation>Contar também os pontos facultativos</translation>
    </message>
    <message>
        <source>Years with data: %1–%2 (official until %3, estimated after)</source>
        <extracomment>The years of a region&apos;s data, and the last year of them whose holidays are the officially published ones.</extracomment>
        <translation>Anos com dados: %1–%2 (oficiais até %3, estimados depois)</translation>
    </message>
    <message>
        <source>%1 (bank holiday)</source>
        <extracomment>A bank holiday in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (feriado bancário)</translation>
    </message>
    <message>
        <source>%1 (optional day off)</source>
        <extracomment>An optional day off in the list of a region&apos;s holidays.</extracomment>
        <translation>%1 (ponto facultativo)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A day in the list of a region&apos;s holidays: %1 is the short weekday (&quot;Mon&quot;), %2 the date in the short form (&quot;3/29/2027&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Count No Public Holidays</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for choosing &quot;None&quot; in Public Holidays.</extracomment>
        <translation>Não contar feriados</translation>
    </message>
    <message>
        <source>Count Public Holidays of %1</source>
        <translation>Contar os feriados de %1</translation>
    </message>
    <message>
        <source>Public Holidays…</source>
        <translation>Feriados…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
</context>
<context>
    <name>daytab::RegionText</name>
    <message>
        <source>public holiday</source>
        <translation>feriado</translation>
    </message>
    <message>
        <source>bank holiday</source>
        <extracomment>A day off for banks and most offices, counted because the user chose the region&apos;s bank holidays.</extracomment>
        <translation>feriado bancário</translation>
    </message>
    <message>
        <source>optional day off</source>
        <extracomment>A day that employers or local authorities may give off, counted because the user chose the region&apos;s optional days.</extracomment>
        <translation>ponto facultativo</translation>
    </message>
    <message>
        <source>observed</source>
        <extracomment>A holiday that stands in for one on another day.</extracomment>
        <translation>transferido</translation>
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
        <translation>Os feriados de %1 só são conhecidos para %2–%3</translation>
    </message>
    <message>
        <source>The public holidays of %1 after %2 are estimated: the official list for those years is not published yet</source>
        <extracomment>%1 is a region&apos;s code, %2 the last year whose official list of holidays is known.</extracomment>
        <translation>Os feriados de %1 depois de %2 são estimados: a lista oficial desses anos ainda não foi publicada</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFile</name>
    <message>
        <source>There is no such file yet. Use Save to create it.</source>
        <translation>Este arquivo ainda não existe. Use “Salvar” para criá-lo.</translation>
    </message>
    <message>
        <source>You are not allowed to read this file. Give yourself read permission for it (or ask whoever looks after this computer to), then try again.</source>
        <translation>Você não tem permissão para ler este arquivo. Conceda a si mesmo permissão de leitura (ou peça a quem administra este computador) e tente novamente.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before line %1.</source>
        <translation>O arquivo está incompleto: ele termina antes da linha %1.</translation>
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
        <source>The file was left as it is. You can mend it in a text editor; Save would replace it with the settings the window shows now.</source>
        <translation>O arquivo foi deixado como estava. Você pode corrigi-lo em um editor de texto; “Salvar” o substituiria pelas configurações que a janela mostra agora.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>The file is not plain text: it seems to be saved as UTF-16 or to hold binary data.</source>
        <translation>O arquivo não é texto simples: parece ter sido salvo em UTF-16 ou conter dados binários.</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <extracomment>The system&apos;s own words for the cause of a failure, on a line of their own.</extracomment>
        <translation>Detalhes: %1</translation>
    </message>
    <message>
        <source>A folder stands where the file should be. Rename or remove that folder, then try again.</source>
        <translation>Há uma pasta no lugar do arquivo. Renomeie ou remova a pasta e tente novamente.</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <extracomment>Goes into &quot;This is not an ordinary file but %1.&quot;</extracomment>
        <translation>um pipe nomeado (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>algo que não é um arquivo</translation>
    </message>
    <message>
        <source>This is not an ordinary file but %1. Only ordinary files are read or written; remove it, then try again.</source>
        <translation>Isto não é um arquivo comum, mas %1. Só arquivos comuns são lidos ou gravados; remova-o e tente novamente.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <extracomment>Names a user who has no name on this system, by the user&apos;s number.</extracomment>
        <translation>usuário número %1</translation>
    </message>
    <message>
        <source>This is a symbolic link that belongs to another user (%1). Links are followed only when they are your own or the system&apos;s, so the file it leads to was neither read nor changed. Remove the link if you did not make it, then try again.</source>
        <translation>Isto é um link simbólico que pertence a outro usuário (%1). Links só são seguidos quando são seus ou do sistema, então o arquivo ao qual ele leva não foi lido nem alterado. Remova o link se não foi você que o criou e tente novamente.</translation>
    </message>
    <message>
        <source>This is a symbolic link to &quot;%1&quot;, and there is no such file. A link is never followed to create a file, so nothing was created. Create that file or remove the link, then try again.</source>
        <translation>Isto é um link simbólico para “%1”, e esse arquivo não existe. Um link nunca é seguido para criar um arquivo, então nada foi criado. Crie esse arquivo ou remova o link e tente novamente.</translation>
    </message>
    <message>
        <source>This is a symbolic link that never reaches a file: its links lead round in a circle or through too many others. Correct or remove the link, then try again.</source>
        <translation>Isto é um link simbólico que nunca chega a um arquivo: seus links andam em círculo ou passam por muitos outros. Corrija ou remova o link e tente novamente.</translation>
    </message>
    <message>
        <source>The file cannot be reached.</source>
        <translation>Não é possível acessar o arquivo.</translation>
    </message>
    <message>
        <source>The file is write-protected and was not changed. Remove the write protection, then try again.</source>
        <translation>O arquivo está protegido contra gravação e não foi alterado. Remova a proteção contra gravação e tente novamente.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Esse arquivo não existe.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Não foi possível abrir o arquivo.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>Não foi possível ler o arquivo até o fim.</translation>
    </message>
    <message>
        <source>The file was replaced by another one while it was being read or written, so it was left alone. Try again.</source>
        <translation>O arquivo foi substituído por outro enquanto era lido ou gravado, então não foi mexido. Tente novamente.</translation>
    </message>
    <message>
        <source>Nothing was changed: the file still holds what it held before.</source>
        <translation>Nada foi alterado: o arquivo ainda contém o que continha antes.</translation>
    </message>
    <message>
        <source>Putting the old content back failed as well, so the file may now be incomplete; write it again once the problem is solved.</source>
        <translation>Restaurar o conteúdo antigo também falhou, então o arquivo pode estar incompleto agora; grave-o novamente assim que o problema for resolvido.</translation>
    </message>
    <message>
        <source>The new content could not be written.</source>
        <translation>Não foi possível gravar o novo conteúdo.</translation>
    </message>
    <message>
        <source>The disk did not confirm that the new content is stored.</source>
        <translation>O disco não confirmou que o novo conteúdo está armazenado.</translation>
    </message>
    <message>
        <source>No new file could be made in its folder &quot;%1&quot;.</source>
        <translation>Não foi possível criar um novo arquivo na pasta “%1”.</translation>
    </message>
    <message>
        <source>The new file could not take the place of the old one.</source>
        <translation>O novo arquivo não pôde tomar o lugar do antigo.</translation>
    </message>
    <message>
        <source>The file is too large to be written over in place, so it was not changed.</source>
        <translation>O arquivo é grande demais para ser sobrescrito no lugar, então não foi alterado.</translation>
    </message>
    <message>
        <source>The file could not be cut to its new length.</source>
        <translation>Não foi possível cortar o arquivo no novo tamanho.</translation>
    </message>
    <message>
        <source>Cannot save the settings file &quot;%1&quot;.
%2</source>
        <translation>Não é possível salvar o arquivo de configurações “%1”.
%2</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;.
%2</source>
        <translation>Não é possível ler o arquivo de configurações “%1”.
%2</translation>
    </message>
    <message>
        <source>The file was left as it is. Mend it in a text editor, then try again.</source>
        <translation>O arquivo foi deixado como estava. Corrija-o em um editor de texto e tente novamente.</translation>
    </message>
    <message>
        <source>Line %1 names the region &quot;%2&quot;, whose public holidays this program does not know.</source>
        <translation>A linha %1 indica a região “%2”, cujos feriados este programa não conhece.</translation>
    </message>
    <message numerus="yes">
        <source>The file is too large to be a settings file: line %1 does not start within its first %Ln bytes.</source>
        <translation>
            <numerusform>O arquivo é grande demais para um arquivo de configurações: a linha %1 não começa no seu primeiro byte.</numerusform>
            <numerusform>O arquivo é grande demais para um arquivo de configurações: a linha %1 não começa nos seus primeiros %Ln bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was read, but not all of it.
%2</source>
        <translation>O arquivo de configurações “%1” foi lido, mas não por inteiro.
%2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>Not every holiday name could be read. Names left out: %1, on these lines: %2. Each such line must hold a listed date as month/day/year, a tab and a name of at most %3 characters in UTF-8. All the dates were read. You can mend those lines in a text editor and read the file again; Save would write it without the names that were left out.</source>
        <translation>Nem todos os nomes de feriados puderam ser lidos. Nomes deixados de fora: %1, nestas linhas: %2. Cada uma dessas linhas deve conter uma data da lista como mês/dia/ano, uma tabulação e um nome de no máximo %3 caracteres em UTF-8. Todas as datas foram lidas. Você pode corrigir essas linhas em um editor de texto e ler o arquivo de novo; Salvar o gravaria sem os nomes deixados de fora.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; could not be created, so nothing was saved. Check that you may create it and that no file stands in its place, then try again.</source>
        <translation>Não foi possível criar a pasta “%1” do arquivo, então nada foi salvo. Verifique se você pode criá-la e se não há um arquivo no lugar dela e tente novamente.</translation>
    </message>
    <message>
        <source>You may not write to the program&apos;s folder, and no folder for your own files is known (the HOME environment variable may be missing). Start the program from your own account, then try again.</source>
        <translation>Você não pode gravar na pasta do programa, e nenhuma pasta para os seus próprios arquivos é conhecida (a variável de ambiente HOME pode estar faltando). Inicie o programa a partir da sua própria conta e tente novamente.</translation>
    </message>
    <message>
        <source>%1 is being saved by another program (PID %2).</source>
        <translation>%1 está sendo salvo por outro programa (PID %2).</translation>
    </message>
    <message>
        <source>%1 is being saved by another program.</source>
        <translation>%1 está sendo salvo por outro programa.</translation>
    </message>
    <message>
        <source>Nothing was written. Try again once the other program has finished.</source>
        <translation>Nada foi gravado. Tente novamente quando o outro programa terminar.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; does not exist.</source>
        <translation>A pasta “%1” dele não existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the way to the file is a symbolic link that belongs to another user (%2). Links are followed only when they are your own or the system&apos;s, so it was not followed and nothing was read or changed. Remove the link if you did not make it, then try again.</source>
        <translation>“%1”, no caminho até o arquivo, é um link simbólico que pertence a outro usuário (%2). Links só são seguidos quando são seus ou do sistema, então ele não foi seguido e nada foi lido nem alterado. Remova o link se não foi você que o criou e tente novamente.</translation>
    </message>
    <message>
        <source>The file was replaced by something else during the Save: what now stands in its place is not the file that was written, so the new settings may not be in it. Look at what is there, remove it if you did not put it there, then save again.</source>
        <translation>O arquivo foi substituído por outra coisa durante o salvamento: o que está agora no lugar dele não é o arquivo gravado, então as novas configurações podem não estar nele. Veja o que há ali, remova-o se não foi você que o colocou e salve novamente.</translation>
    </message>
    <message>
        <source>Not every working day could be read. Lines left out: %1, on these lines: %2. Each such line must hold one date as month/day/year, each date once and at most %3 of them. The other dates were read. You can mend those lines in a text editor and read the file again; Save would write it without them.</source>
        <translation>Nem todos os dias úteis puderam ser lidos. Linhas deixadas de fora: %1, nestas linhas: %2. Cada uma dessas linhas deve conter uma data no formato mês/dia/ano, cada data uma só vez e no máximo %3 delas. As outras datas foram lidas. Você pode corrigir essas linhas em um editor de texto e ler o arquivo de novo; Salvar o gravaria sem elas.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which is gone: there is no such file any more.</source>
        <translation>%1 é um link simbólico para %2, que não existe mais.</translation>
    </message>
    <message>
        <source>Not every line of the subscribed calendars could be read. Lines left out: %1, on these lines: %2. The other lines were read. The next refresh of a subscription fetches its days anew; Save would write the file without those lines.</source>
        <translation>Nem todas as linhas dos calendários assinados puderam ser lidas. Linhas ignoradas: %1, nestas linhas: %2. As demais linhas foram lidas. A próxima atualização de uma assinatura busca seus dias de novo; Salvar gravaria o arquivo sem essas linhas.</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileActions</name>
    <message>
        <source>The file&apos;s changes were merged in, and all is saved.</source>
        <extracomment>Told to a screen reader after Merge and Save.</extracomment>
        <translation>As alterações do arquivo foram mescladas, e tudo está salvo.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvo.</translation>
    </message>
    <message>
        <source>The file was read.</source>
        <extracomment>Told to a screen reader after Read has read the file.</extracomment>
        <translation>O arquivo foi lido.</translation>
    </message>
    <message>
        <source>Merge Changes from the Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for taking in the changes another program had saved, when Save merged them.</extracomment>
        <translation>Mesclar as alterações do arquivo de configurações</translation>
    </message>
    <message>
        <source>Read Settings File</source>
        <extracomment>Undo&apos;s and Redo&apos;s name for Read.</extracomment>
        <translation>Carregar o arquivo de configurações</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileChoice</name>
    <message>
        <source>Open Settings File…</source>
        <translation>Abrir arquivo de configurações…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As…</source>
        <translation>Salvar configurações como…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Recent Settings Files</source>
        <translation>Arquivos de configurações recentes</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>Salvar configurações como</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>Abrir arquivo de configurações</translation>
    </message>
    <message>
        <source>Settings files (*.dat)</source>
        <extracomment>The file dialog&apos;s filters: keep &quot;(*.dat)&quot; and &quot;(*)&quot; as they are.</extracomment>
        <translation>Arquivos de configurações (*.dat)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsFileNotice</name>
    <message>
        <source>Until it is read, the window counts with Saturday and Sunday off and no holidays.</source>
        <translation>Até que ele seja carregado, a janela conta com sábado e domingo livres e sem feriados.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Button of the notice about the settings file at the bottom of the window: takes the notice away.</extracomment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Settings file notice</source>
        <extracomment>What a screen reader calls the notice about the settings file at the bottom of the window.</extracomment>
        <translation>Aviso sobre o arquivo de configurações</translation>
    </message>
</context>
<context>
    <name>daytab::SettingsUndoActions</name>
    <message>
        <source>Undo</source>
        <extracomment>The menu entry while there is nothing to undo; with a change to undo it reads &quot;Undo %1&quot;.</extracomment>
        <translation>Desfazer</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>The menu entry while there is nothing to redo; with a change to redo it reads &quot;Redo %1&quot;.</extracomment>
        <translation>Refazer</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The menu entry that undoes a change, %1 its name: &quot;Undo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Desfazer: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The menu entry that does an undone change again, %1 its name: &quot;Redo Mark 14/02/2026 Non-Working&quot;.</extracomment>
        <translation>Refazer: %1</translation>
    </message>
</context>
<context>
    <name>daytab::StandardButtons</name>
    <message>
        <source>Save</source>
        <extracomment>A box&apos;s button that writes the settings file, as the window&apos;s Save button does: use the same word as that button.</extracomment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>A box&apos;s button that lets the unsaved changes go: &quot;Don&apos;t Save&quot;.</extracomment>
        <translation>Não salvar</translation>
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
        <translation>Assinar calendário</translation>
    </message>
    <message>
        <source>The address of the published calendar (https://, http:// or webcal://):</source>
        <translation>O endereço do calendário publicado (https://, http:// ou webcal://):</translation>
    </message>
    <message>
        <source>%1 is no calendar address: give one that starts with https://, http:// or webcal://.</source>
        <translation>%1 não é um endereço de calendário: informe um que comece com https://, http:// ou webcal://.</translation>
    </message>
    <message>
        <source>The calendar was fetched but could not be shown: %1</source>
        <translation>O calendário foi buscado, mas não pôde ser mostrado: %1</translation>
    </message>
    <message numerus="yes">
        <source>Subscribed to %1: %Ln days.</source>
        <extracomment>Told once a subscription is stored: its name and how many days it gives.</extracomment>
        <translation>
            <numerusform>%1 assinado: %Ln dia.</numerusform>
            <numerusform>%1 assinado: %Ln dias.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no keyring to keep the calendar&apos;s password in: it is asked for again when the program starts next.</source>
        <translation>Não há chaveiro para guardar a senha do calendário: ela será pedida de novo na próxima vez que o programa for iniciado.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionFetch</name>
    <message numerus="yes">
        <source>The server took longer than %Ln seconds to send the calendar.</source>
        <translation>
            <numerusform>O servidor levou mais de %Ln segundo para enviar o calendário.</numerusform>
            <numerusform>O servidor levou mais de %Ln segundos para enviar o calendário.</numerusform>
        </translation>
    </message>
    <message>
        <source>The calendar is larger than %1 MB.</source>
        <translation>O calendário tem mais de %1 MB.</translation>
    </message>
    <message>
        <source>The server sent the request on more than %1 times.</source>
        <translation>O servidor redirecionou a solicitação mais de %1 vezes.</translation>
    </message>
    <message>
        <source>The server sent the request on from a secure address (https) to an insecure one (%1), which is not followed.</source>
        <translation>O servidor redirecionou a solicitação de um endereço seguro (https) para um inseguro (%1), o que não é seguido.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is no web address.</source>
        <translation>O servidor redirecionou a solicitação para %1, que não é um endereço da web.</translation>
    </message>
    <message>
        <source>The fetch was stopped.</source>
        <translation>A busca foi interrompida.</translation>
    </message>
    <message numerus="yes">
        <source>The server sent nothing for %Ln seconds.</source>
        <translation>
            <numerusform>O servidor não enviou nada por %Ln segundo.</numerusform>
            <numerusform>O servidor não enviou nada por %Ln segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>O servidor respondeu %1 %2.</translation>
    </message>
    <message>
        <source>The calendar could not be fetched: %1</source>
        <translation>Não foi possível buscar o calendário: %1</translation>
    </message>
    <message>
        <source>The server answered %1 instead of sending the calendar.</source>
        <translation>O servidor respondeu %1 em vez de enviar o calendário.</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionPasswordDialog</name>
    <message>
        <source>Calendar Password</source>
        <translation>Senha do calendário</translation>
    </message>
    <message>
        <source>The server of the calendar %1 asks for a user name and password. The password is kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>O servidor do calendário %1 pede um nome de usuário e uma senha. A senha fica guardada no chaveiro da área de trabalho, nunca no arquivo de configurações.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nome de &amp;usuário:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
</context>
<context>
    <name>daytab::SubscriptionText</name>
    <message>
        <source>The calendar %1 could not be refreshed; its last good copy is kept and it will be tried again later.
%2</source>
        <translation>Não foi possível atualizar o calendário %1; sua última cópia boa é mantida e será tentado de novo mais tarde.
%2</translation>
    </message>
    <message>
        <source>The calendar %1 could not be fetched.
%2</source>
        <translation>Não foi possível buscar o calendário %1.
%2</translation>
    </message>
    <message>
        <source>The server asks for a user name and password.</source>
        <translation>O servidor pede um nome de usuário e uma senha.</translation>
    </message>
    <message>
        <source>The calendar %1 is no longer published (the server answered 410 Gone). The subscription ends, and its days no longer count.</source>
        <translation>O calendário %1 não é mais publicado (o servidor respondeu 410 Gone). A assinatura termina e seus dias deixam de contar.</translation>
    </message>
    <message>
        <source>The server answered 304 Not Modified to a first fetch.</source>
        <translation>O servidor respondeu 304 Not Modified a uma primeira busca.</translation>
    </message>
    <message>
        <source>The calendar %1 has not changed.</source>
        <translation>O calendário %1 não mudou.</translation>
    </message>
    <message>
        <source>The new copy gives %1 days where the last good one gave %2: it is taken for a broken calendar.</source>
        <translation>A nova cópia traz %1 dias onde a última boa trazia %2: ela é tida como um calendário com defeito.</translation>
    </message>
    <message numerus="yes">
        <source>The calendar %1 gives %Ln days (%2).</source>
        <translation>
            <numerusform>O calendário %1 traz %Ln dia (%2).</numerusform>
            <numerusform>O calendário %1 traz %Ln dias (%2).</numerusform>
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
        <translation>segunda-feira</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>seg</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>terça-feira</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ter</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>quarta-feira</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>qua</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>quinta-feira</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>qui</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>sexta-feira</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>sex</translation>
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
        <translation>Data resultante: %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <extracomment>Told to a screen reader when the title gets its mark &quot;*&quot;: the window shows settings that are not saved.</extracomment>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Nenhuma alteração não salva</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDatesPane</name>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Button of the working days&apos; page of the holiday list: takes the selected dates off the list of working days. &quot;&amp;&quot; goes before the letter that Alt presses it with.</extracomment>
        <translation>Rem&amp;over</translation>
    </message>
    <message>
        <source>Working days</source>
        <extracomment>The table of the user&apos;s working dates, for a screen reader.</extracomment>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column headers of the working days&apos; table: the date, its weekday, and what the day would be if it were not worked (a weekend day, or the public holiday&apos;s name).</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Dia da semana</translation>
    </message>
    <message>
        <source>Worked instead of</source>
        <translation>Trabalhado no lugar de</translation>
    </message>
    <message>
        <source>weekend day</source>
        <extracomment>In the working days&apos; table: the date would be a weekend day.</extracomment>
        <translation>dia de fim de semana</translation>
    </message>
    <message>
        <source>(listed as a holiday: not worked)</source>
        <extracomment>In the working days&apos; table: the date is on the holiday list, which wins, so it is not worked.</extracomment>
        <translation>(na lista de feriados: não trabalhado)</translation>
    </message>
    <message>
        <source>%1 of %2 working days listed</source>
        <extracomment>Above the working days&apos; table: how many working days are listed and how many the list holds, as in &quot;2 of 100 working days listed&quot;.</extracomment>
        <translation>%1 de %2 dias úteis na lista</translation>
    </message>
</context>
<context>
    <name>daytab::WorkingDayText</name>
    <message>
        <source>working day (make-up day, %1)</source>
        <extracomment>A weekend date that the region&apos;s government made a working day in exchange for a day off elsewhere, with the region&apos;s code, as in &quot;working day (make-up day, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>dia útil (dia de compensação, %1)</translation>
    </message>
    <message>
        <source>working day (%1 worked, public holiday, %2)</source>
        <extracomment>A public holiday of the region that the user works: the holiday&apos;s name and the region&apos;s code, as in &quot;working day (Spring Festival worked, public holiday, CN)&quot;. Lower case: it follows a date.</extracomment>
        <translation>dia útil (%1 trabalhado, feriado, %2)</translation>
    </message>
    <message>
        <source>working day (worked weekend day)</source>
        <extracomment>A weekend date that the user made a working day. Lower case: it follows a date.</extracomment>
        <translation>dia útil (fim de semana trabalhado)</translation>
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
            <numerusform>%Ln dia útil</numerusform>
            <numerusform>%Ln dias úteis</numerusform>
        </translation>
    </message>
    <message>
        <source>after %1 up to %2</source>
        <extracomment>The second line of the count: which days were counted, as the command line&apos;s --count counts them: those after the first date, up to and including the second.</extracomment>
        <translation>depois de %1 até %2</translation>
    </message>
</context>
</TS>
