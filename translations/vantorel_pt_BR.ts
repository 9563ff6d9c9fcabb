<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Internet Explorer Favorites Shield</source>
        <extracomment>Each check box&apos;s name is the same words as the start of its explanation on its page.</extracomment>
        <translation>Escudo de favoritos do Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield</source>
        <translation>Escudo de cookies de rastreamento do Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield</source>
        <translation>Escudo antissequestro do Internet Explorer</translation>
    </message>
    <message>
        <source>Memory Shield</source>
        <translation>Escudo de memória</translation>
    </message>
    <message>
        <source>Spy Installation Shield</source>
        <translation>Escudo contra instalação de spyware</translation>
    </message>
    <message>
        <source>Windows Messaging Service</source>
        <translation>Windows Messaging Service</translation>
    </message>
    <message>
        <source>Host File Shield</source>
        <translation>Escudo do arquivo hosts</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield</source>
        <translation>Escudo de inicialização de programas do Windows</translation>
    </message>
    <message>
        <source>Automatic Check for updates</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts</source>
        <translation>Iniciar o Vantorel com o Windows</translation>
    </message>
    <message>
        <source>Disable Splash Screen</source>
        <translation>Desativar a tela de abertura</translation>
    </message>
    <message>
        <source>View News at startup</source>
        <translation>Ver notícias ao iniciar</translation>
    </message>
    <message>
        <source>Enable auto scan</source>
        <translation>Ativar a verificação automática</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The day list&apos;s name: the same words as the label before it on the schedule page.</extracomment>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Vantorel banner</source>
        <extracomment>The banner picture at the top of the wizard, as a screen reader names it.</extracomment>
        <translation>Banner do Vantorel</translation>
    </message>
    <message>
        <source>Vantorel emblem</source>
        <extracomment>The product&apos;s emblem at the right of the strip below the banner.</extracomment>
        <translation>Emblema do Vantorel</translation>
    </message>
</context>
<context>
    <name>ApplicationStart</name>
    <message>
        <source>no display was found.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when the wizard is started with no desktop to show its window on (over SSH, say).</extracomment>
        <translation>nenhuma tela foi encontrada.</translation>
    </message>
    <message>
        <source>the display platform could not be started.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when Qt&apos;s display platform (X11, Wayland) is missing or fails to start.</extracomment>
        <translation>não foi possível iniciar a plataforma de exibição.</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Date set</source>
        <extracomment>What a screen reader calls the small check box in the date field: ticked, the field holds a date.</extracomment>
        <translation>Data definida</translation>
    </message>
    <message>
        <source>Time set</source>
        <extracomment>What a screen reader calls the small check box in the time field: ticked, the field holds a time.</extracomment>
        <translation>Hora definida</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>What a screen reader calls the button that opens the calendar beside the date field.</extracomment>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>What a screen reader says of a date or time field that holds no value.</extracomment>
        <translation>não definido</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <source>Vantorel Wizard completed ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Assistente do Vantorel concluído ...</translation>
    </message>
    <message>
        <source>Congratulations! Vantorel wizard had been completed sucesssfully. Press Next to close the wizard Screen and start Vantorel.</source>
        <translation>Parabéns! O assistente do Vantorel foi concluído com sucesso. Clique em Avançar para fechar o assistente e iniciar o Vantorel.</translation>
    </message>
</context>
<context>
    <name>FrmMessageBoxOKOnly</name>
    <message>
        <source>OK</source>
        <extracomment>What a screen reader calls the message box&apos;s only button.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FrmWizard</name>
    <message>
        <source>Vantorel Wizard</source>
        <translation>Assistente do Vantorel</translation>
    </message>
</context>
<context>
    <name>HintLine</name>
    <message>
        <source>Complete Internet Explorer Shield ...</source>
        <translation>Escudo completo do Internet Explorer ...</translation>
    </message>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <translation>Escudo do Windows Messaging e de memória ...</translation>
    </message>
    <message>
        <source>Host File Shield and Common AD Shield ...</source>
        <translation>Escudo do arquivo hosts e escudo antipublicidade ...</translation>
    </message>
    <message>
        <source>Windows Programs Startup Shield ...</source>
        <translation>Escudo de inicialização de programas do Windows ...</translation>
    </message>
    <message>
        <source>Vantorel Settings ...</source>
        <translation>Configurações do Vantorel ...</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <translation>Verificação automática / agendamento do Vantorel ...</translation>
    </message>
    <message>
        <source>Click On NEXT to begin the Wizard ...</source>
        <translation>Clique em AVANÇAR para iniciar o assistente ...</translation>
    </message>
</context>
<context>
    <name>HostFilePage</name>
    <message>
        <source>Host File Shield - If checked then Vantorel will monitor any changes to your system&apos;s Host file and If it has been changed then the Vantorel will prompt an alert to confirm the change.</source>
        <extracomment>First paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>Escudo do arquivo hosts - Se marcado, o Vantorel monitora qualquer alteração no arquivo hosts do seu sistema. Se ele for alterado, o Vantorel exibe um alerta para você confirmar a alteração.</translation>
    </message>
    <message>
        <source>What is Host File -</source>
        <extracomment>A heading line of its own between the two paragraphs of the host file page.</extracomment>
        <translation>O que é o arquivo hosts?</translation>
    </message>
    <message>
        <source>The host file contains the IP-address for a Domain name. Host file is used for redirection for web sites. This file is loaded into memory (cache) at startup, then Windows checks the Hosts file before it queries any DNS servers, which enables it to override addresses in the DNS. This prevents access to the listed sites by redirecting any connection attempts back to the local machine. Another feature of the HOSTS file is its ability to block other applications from connecting to the Internet, providing the entry exists .</source>
        <extracomment>Last paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>O arquivo hosts associa endereços IP a nomes de domínio e serve para redirecionar sites. O Windows o carrega na memória (cache) ao iniciar e o consulta antes de perguntar a qualquer servidor DNS, o que permite substituir endereços do DNS. Assim, o acesso aos sites listados é bloqueado, pois toda tentativa de conexão volta ao próprio computador. O arquivo hosts também pode impedir que outros programas se conectem à Internet, desde que exista uma entrada para eles.</translation>
    </message>
    <message>
        <source>Windows Host File Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Escudo do arquivo hosts do Windows ...</translation>
    </message>
</context>
<context>
    <name>InternetExplorerPage</name>
    <message>
        <source>Internet Explorer Shields ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Escudos do Internet Explorer ...</translation>
    </message>
    <message>
        <source>Internet Explorer Favorites Shield - If checked then the Vantorel will keep track of your system&apos;s Internet Favorites. If any New Internet Shortcut is added in your system&apos;s Internet Favorites the Vantorel will promt an alert to confirm the change,  you can then take action against the Shortcut added. Its RECOMMENDED that you check this Shield.</source>
        <translation>Escudo de favoritos do Internet Explorer - Se marcado, o Vantorel acompanha os favoritos da Internet do seu sistema. Se um novo atalho da Internet for adicionado a eles, o Vantorel exibe um alerta para você confirmar a alteração; então você pode agir contra o atalho adicionado. É RECOMENDADO marcar este escudo.</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield - If checked then the Vantorel will scan the contents of the cookies after some intervals. If any cookie infected with spyware/adware is found it would be deleted immediatly. If you do online banking or online purchasing which invloves your credit card information then its RECOMMENDED  that you check this Shield.</source>
        <translation>Escudo de cookies de rastreamento do Internet Explorer - Se marcado, o Vantorel verifica periodicamente o conteúdo dos cookies. Qualquer cookie infectado por spyware/adware é excluído imediatamente. Se você usa internet banking ou faz compras on-line com cartão de crédito, é RECOMENDADO marcar este escudo.</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield  - This Shield includes many sub Shields such as Homepage Hijack Shield , Search Assistant Shield , Customise search Shield, Local page Shield and many more. If your computer is connected to internet all the time then its RECOMMENDED you should check this Shield.</source>
        <translation>Escudo antissequestro do Internet Explorer - Este escudo inclui vários outros: antissequestro da página inicial, assistente de pesquisa, pesquisa personalizada, página local etc. Se o seu computador fica sempre conectado à Internet, é RECOMENDADO marcar este escudo.</translation>
    </message>
</context>
<context>
    <name>MessagingPage</name>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Escudo Windows Messaging e memória ...</translation>
    </message>
    <message>
        <source>Memory Shield - If checked then Vantorel will scan your system&apos;s memory at certain intervals. If any  spyware / adware is caught using the system&apos;s memory ,  then the Vantorel will promt an alert , from which you can take action against that spyware /adware. </source>
        <translation>Escudo de memória - Se marcado, o Vantorel verifica a memória do seu sistema em intervalos regulares. Se algum spyware/adware for encontrado nela, o Vantorel exibe um alerta pelo qual você pode agir contra ele.</translation>
    </message>
    <message>
        <source>Spy Installation Shield - If checked then the Vantorel will stop any of the spyware / adware  installing by itself.  Its RECOMMENED that you check this shield.</source>
        <translation>Escudo contra instalação de spyware - Se marcado, o Vantorel impede que qualquer spyware/adware se instale sozinho. É RECOMENDADO marcar este escudo.</translation>
    </message>
    <message>
        <source>Windows Messaging Service does not affect instant messaging.Windows Messaging Service  is often used for Spam messages and popup-ads. Home users do not need this service and can uncheck it . If you work in a corporate enviroment you can enable the sheild by checking. Ask your system administrator if you need this service.</source>
        <translation>Windows Messaging Service não tem relação com mensagens instantâneas; ele é usado com frequência para spam e pop-ups de publicidade. Usuários domésticos não precisam deste serviço e podem desmarcá-lo. Em uma rede corporativa, você pode ativar o escudo marcando-o. Pergunte ao administrador do sistema se você precisa deste serviço.</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>the folder is read-only</source>
        <translation>a pasta é somente leitura</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>the file cannot be changed</source>
        <translation>o arquivo não pode ser alterado</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>outro programa o manteve bloqueado</translation>
    </message>
    <message>
        <source>something other than an ordinary file is in its place</source>
        <translation>há algo que não é um arquivo comum no lugar dele</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <source>its owner or permissions could not be kept</source>
        <translation>não foi possível manter o proprietário ou as permissões dele</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>its text could not be changed safely</source>
        <translation>não foi possível alterar o texto dele com segurança</translation>
    </message>
    <message>
        <source>the system refused to write them</source>
        <translation>o sistema recusou a gravação</translation>
    </message>
    <message>
        <source>%1 could not save your choices in %2: %3.</source>
        <extracomment>%1 is the product&apos;s name, %2 the file or registry key where the choices go, %3 one of the reasons (lower case, no full stop).</extracomment>
        <translation>%1 não conseguiu salvar suas opções em %2: %3.</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Monday</source>
        <extracomment>The day list&apos;s entries, Monday to Sunday, then every day, then a date picked beside it. Short: the list is narrow.</extracomment>
        <translation>às segundas</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>às terças</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>às quartas</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>às quintas</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>às sextas</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>aos sábados</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>aos domingos</translation>
    </message>
    <message>
        <source>Everday</source>
        <extracomment>The day list&apos;s entry for a scan every day.</extracomment>
        <translation>todos os dias</translation>
    </message>
    <message>
        <source>Dated</source>
        <extracomment>The day list&apos;s entry for a scan on one date, picked beside the list.</extracomment>
        <translation>em uma data</translation>
    </message>
    <message>
        <source>Selected date is Invalid. Please select the date when you want the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no date.</extracomment>
        <translation>A data selecionada é inválida. Selecione a data em que o Vantorel deve fazer a verificação.</translation>
    </message>
    <message>
        <source>Selected time is Invalid. Please select the time when you the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no time of day.</extracomment>
        <translation>A hora selecionada é inválida. Selecione a hora em que o Vantorel deve fazer a verificação.</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Verificações agendadas do Vantorel ...</translation>
    </message>
    <message>
        <source>Check this if you want to enable auto scan.</source>
        <translation>Marque para ativar a verificação automática.</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The schedule row&apos;s first label, before the day list. Short: one line.</extracomment>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>In the schedule row between the day list&apos;s &quot;Dated&quot; and the date. Keep it very short.</extracomment>
        <translation>em</translation>
    </message>
    <message>
        <source>dated</source>
        <extracomment>In the schedule row right after the date. Keep it very short.</extracomment>
        <translation>data</translation>
    </message>
    <message>
        <source>at</source>
        <extracomment>In the schedule row before the time of day. Keep it very short.</extracomment>
        <translation>às</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Vantorel Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Configurações do Vantorel ...</translation>
    </message>
    <message>
        <source>Automatic Check for updates - Its RECOMMENED that you check this option to keep Vantorel and its compontents updated all the time so that your system is protected from latest threats.</source>
        <translation>Procurar atualizações automaticamente - RECOMENDADO: o Vantorel e seus componentes ficam sempre atualizados, e seu sistema fica protegido contra as ameaças mais recentes.</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts - If you check this option the Vantorel and its security engines will start automatically when windows is loaded. Its RECOMMENED that you check this option.</source>
        <translation>Iniciar o Vantorel com o Windows - Se você marcar esta opção, o Vantorel e seus mecanismos de segurança serão iniciados automaticamente com o Windows. É RECOMENDADO marcar esta opção.</translation>
    </message>
    <message>
        <source>Disable Splash Screen - If you dont want that Vantorel should not display a Splash screen when loading then check this option.</source>
        <translation>Desativar a tela de abertura - Marque esta opção se não quiser que o Vantorel exiba uma tela de abertura ao carregar.</translation>
    </message>
    <message>
        <source>View News at startup - Vantorel keeps you informing about the the lastest news about the Spywares and adwares threats. Checking it will display the latest news when ever you open Vantorel.</source>
        <translation>Ver notícias ao iniciar - O Vantorel mantém você informado sobre as últimas ameaças de spyware e adware. Com esta opção marcada, as últimas notícias são exibidas sempre que você abrir o Vantorel.</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Windows Programs Startup Shield  ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Escudo de inicialização do Windows ...</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield - If checked then Vantorel will monitor any changes to your system&apos;s startup section ( Registry Section and Startup Folder). The Shield promts an alert if any program is added in the windows startup section. </source>
        <translation>Escudo de inicialização de programas do Windows - Se marcado, o Vantorel monitora qualquer alteração na seção de inicialização do seu sistema (Registro e pasta Inicializar). O escudo exibe um alerta se algum programa for adicionado à inicialização do Windows.</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>browsing the Internet or doing online banking by scanning cookie contents. </source>
        <extracomment>Line 4 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>navegar na Internet ou usar o internet banking, verificando os cookies.</translation>
    </message>
    <message>
        <source>/Adwares/Malware.  Vantorel is designed to protect your privacy when </source>
        <extracomment>Line 3 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>spyware, adware e malware. O Vantorel protege sua privacidade ao</translation>
    </message>
    <message>
        <source>Vantorel shields and check points to protect your system from Spyware </source>
        <extracomment>Line 2 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>os escudos e pontos de controle que protegem seu sistema contra</translation>
    </message>
    <message>
        <source>Welcome to the Vantorel Wizard. This wizard will help you to set the </source>
        <extracomment>Line 1 of 4 of the welcome text. The four lines are one paragraph cut into single lines that do not wrap: each goes on where the one before stops, and none may be much longer than the English.</extracomment>
        <translation>Bem-vindo ao assistente do Vantorel. Ele ajudará você a configurar</translation>
    </message>
    <message>
        <source>Infected cookies are deleted immediately thus preventing any spyware infected websites from reading your personal data.  Click NEXT to begin . . .</source>
        <extracomment>The welcome text&apos;s last part, below its four single lines; wraps on two lines.</extracomment>
        <translation>Cookies infectados são excluídos imediatamente, impedindo que sites infectados leiam seus dados pessoais. Clique em AVANÇAR para começar . . .</translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>Back</source>
        <extracomment>What a screen reader calls the Back button.</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>What a screen reader calls the Next button.</extracomment>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>What a screen reader calls the Cancel button.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <extracomment>The Back button&apos;s caption; &quot;&amp;&quot; goes before its access letter: Alt with that letter runs the button, and no two of Back, Next and Cancel may share one. About 12 Latin letters fit.</extracomment>
        <translation>&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <extracomment>The Next button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>&amp;Avançar &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
</TS>
