<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Internet Explorer Favorites Shield</source>
        <extracomment>Each check box&apos;s name is the same words as the start of its explanation on its page.</extracomment>
        <translation>Scudo preferiti di Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield</source>
        <translation>Scudo cookie di tracciamento di Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield</source>
        <translation>Scudo antidirottamento di Internet Explorer</translation>
    </message>
    <message>
        <source>Memory Shield</source>
        <translation>Scudo memoria</translation>
    </message>
    <message>
        <source>Spy Installation Shield</source>
        <translation>Scudo installazione spyware</translation>
    </message>
    <message>
        <source>Windows Messaging Service</source>
        <translation>Windows Messaging Service</translation>
    </message>
    <message>
        <source>Host File Shield</source>
        <translation>Scudo file hosts</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield</source>
        <translation>Scudo avvio programmi di Windows</translation>
    </message>
    <message>
        <source>Automatic Check for updates</source>
        <translation>Verifica automatica degli aggiornamenti</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts</source>
        <translation>Avvia Vantorel all&apos;avvio di Windows</translation>
    </message>
    <message>
        <source>Disable Splash Screen</source>
        <translation>Disattiva schermata iniziale</translation>
    </message>
    <message>
        <source>View News at startup</source>
        <translation>Mostra notizie all&apos;avvio</translation>
    </message>
    <message>
        <source>Enable auto scan</source>
        <translation>Attiva scansione automatica</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The day list&apos;s name: the same words as the label before it on the schedule page.</extracomment>
        <translation>Scansione</translation>
    </message>
    <message>
        <source>Vantorel banner</source>
        <extracomment>The banner picture at the top of the wizard, as a screen reader names it.</extracomment>
        <translation>Banner di Vantorel</translation>
    </message>
    <message>
        <source>Vantorel emblem</source>
        <extracomment>The product&apos;s emblem at the right of the strip below the banner.</extracomment>
        <translation>Emblema di Vantorel</translation>
    </message>
</context>
<context>
    <name>ApplicationStart</name>
    <message>
        <source>no display was found.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when the wizard is started with no desktop to show its window on (over SSH, say).</extracomment>
        <translation>non è stato trovato alcuno schermo.</translation>
    </message>
    <message>
        <source>the display platform could not be started.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when Qt&apos;s display platform (X11, Wayland) is missing or fails to start.</extracomment>
        <translation>non è stato possibile avviare la piattaforma di visualizzazione.</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Date set</source>
        <extracomment>What a screen reader calls the small check box in the date field: ticked, the field holds a date.</extracomment>
        <translation>Data impostata</translation>
    </message>
    <message>
        <source>Time set</source>
        <extracomment>What a screen reader calls the small check box in the time field: ticked, the field holds a time.</extracomment>
        <translation>Ora impostata</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>What a screen reader calls the button that opens the calendar beside the date field.</extracomment>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>What a screen reader says of a date or time field that holds no value.</extracomment>
        <translation>non impostato</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <source>Vantorel Wizard completed ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Procedura guidata di Vantorel completata ...</translation>
    </message>
    <message>
        <source>Congratulations! Vantorel wizard had been completed sucesssfully. Press Next to close the wizard Screen and start Vantorel.</source>
        <translation>Congratulazioni! La procedura guidata di Vantorel è stata completata. Fare clic su Avanti per chiudere la procedura guidata e avviare Vantorel.</translation>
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
        <translation>Procedura guidata di Vantorel</translation>
    </message>
</context>
<context>
    <name>HintLine</name>
    <message>
        <source>Complete Internet Explorer Shield ...</source>
        <translation>Scudo completo di Internet Explorer ...</translation>
    </message>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <translation>Scudo Windows Messaging e memoria ...</translation>
    </message>
    <message>
        <source>Host File Shield and Common AD Shield ...</source>
        <translation>Scudo file hosts e scudo antipubblicità ...</translation>
    </message>
    <message>
        <source>Windows Programs Startup Shield ...</source>
        <translation>Scudo avvio programmi di Windows ...</translation>
    </message>
    <message>
        <source>Vantorel Settings ...</source>
        <translation>Impostazioni di Vantorel ...</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <translation>Scansione automatica / pianificazione di Vantorel ...</translation>
    </message>
    <message>
        <source>Click On NEXT to begin the Wizard ...</source>
        <translation>Fare clic su AVANTI per iniziare la procedura guidata ...</translation>
    </message>
</context>
<context>
    <name>HostFilePage</name>
    <message>
        <source>Host File Shield - If checked then Vantorel will monitor any changes to your system&apos;s Host file and If it has been changed then the Vantorel will prompt an alert to confirm the change.</source>
        <extracomment>First paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>Scudo file hosts - Se selezionato, Vantorel controlla ogni modifica al file hosts del sistema. Se il file viene modificato, Vantorel mostra un avviso per confermare la modifica.</translation>
    </message>
    <message>
        <source>What is Host File -</source>
        <extracomment>A heading line of its own between the two paragraphs of the host file page.</extracomment>
        <translation>Che cos&apos;è il file hosts?</translation>
    </message>
    <message>
        <source>The host file contains the IP-address for a Domain name. Host file is used for redirection for web sites. This file is loaded into memory (cache) at startup, then Windows checks the Hosts file before it queries any DNS servers, which enables it to override addresses in the DNS. This prevents access to the listed sites by redirecting any connection attempts back to the local machine. Another feature of the HOSTS file is its ability to block other applications from connecting to the Internet, providing the entry exists .</source>
        <extracomment>Last paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>Il file hosts associa indirizzi IP a nomi di dominio e serve a reindirizzare siti web. Windows lo carica in memoria (cache) all&apos;avvio e lo consulta prima di interrogare un server DNS, per cui può sostituire indirizzi del DNS. In questo modo si blocca l&apos;accesso ai siti elencati, rimandando ogni tentativo di connessione al computer locale. Il file hosts può anche impedire ad altri programmi di connettersi a Internet, se esiste una voce per loro.</translation>
    </message>
    <message>
        <source>Windows Host File Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Scudo file hosts di Windows ...</translation>
    </message>
</context>
<context>
    <name>InternetExplorerPage</name>
    <message>
        <source>Internet Explorer Shields ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Scudi di Internet Explorer ...</translation>
    </message>
    <message>
        <source>Internet Explorer Favorites Shield - If checked then the Vantorel will keep track of your system&apos;s Internet Favorites. If any New Internet Shortcut is added in your system&apos;s Internet Favorites the Vantorel will promt an alert to confirm the change,  you can then take action against the Shortcut added. Its RECOMMENDED that you check this Shield.</source>
        <translation>Scudo preferiti di Internet Explorer - Se selezionato, Vantorel tiene traccia dei Preferiti Internet del sistema. Se vi viene aggiunto un nuovo collegamento Internet, Vantorel mostra un avviso per confermare la modifica; è quindi possibile intervenire sul collegamento aggiunto. Si CONSIGLIA di selezionare questo scudo.</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield - If checked then the Vantorel will scan the contents of the cookies after some intervals. If any cookie infected with spyware/adware is found it would be deleted immediatly. If you do online banking or online purchasing which invloves your credit card information then its RECOMMENDED  that you check this Shield.</source>
        <translation>Scudo cookie di tracciamento di Internet Explorer - Se selezionato, Vantorel esegue a intervalli regolari la scansione del contenuto dei cookie. I cookie infettati da spyware/adware vengono eliminati subito. Se si usa l&apos;home banking o si fanno acquisti online con la carta di credito, si CONSIGLIA di selezionare questo scudo.</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield  - This Shield includes many sub Shields such as Homepage Hijack Shield , Search Assistant Shield , Customise search Shield, Local page Shield and many more. If your computer is connected to internet all the time then its RECOMMENDED you should check this Shield.</source>
        <translation>Scudo antidirottamento di Internet Explorer - Questo scudo ne comprende molti altri: antidirottamento della pagina iniziale, assistente di ricerca, ricerca personalizzata, pagina locale, ecc. Se il computer è sempre connesso a Internet, si CONSIGLIA di selezionare questo scudo.</translation>
    </message>
</context>
<context>
    <name>MessagingPage</name>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Scudo Windows Messaging e memoria ...</translation>
    </message>
    <message>
        <source>Memory Shield - If checked then Vantorel will scan your system&apos;s memory at certain intervals. If any  spyware / adware is caught using the system&apos;s memory ,  then the Vantorel will promt an alert , from which you can take action against that spyware /adware. </source>
        <translation>Scudo memoria - Se selezionato, Vantorel esegue a intervalli regolari la scansione della memoria del sistema. Se vi trova spyware/adware, Vantorel mostra un avviso da cui è possibile intervenire contro di esso.</translation>
    </message>
    <message>
        <source>Spy Installation Shield - If checked then the Vantorel will stop any of the spyware / adware  installing by itself.  Its RECOMMENED that you check this shield.</source>
        <translation>Scudo installazione spyware - Se selezionato, Vantorel impedisce a qualsiasi spyware/adware di installarsi da solo. Si CONSIGLIA di selezionare questo scudo.</translation>
    </message>
    <message>
        <source>Windows Messaging Service does not affect instant messaging.Windows Messaging Service  is often used for Spam messages and popup-ads. Home users do not need this service and can uncheck it . If you work in a corporate enviroment you can enable the sheild by checking. Ask your system administrator if you need this service.</source>
        <translation>Windows Messaging Service non ha nulla a che fare con la messaggistica istantanea; viene spesso usato per messaggi di spam e pop-up pubblicitari. Gli utenti domestici non hanno bisogno di questo servizio e possono deselezionarlo. In una rete aziendale è possibile attivare lo scudo selezionandolo. Chiedere all&apos;amministratore di sistema se questo servizio è necessario.</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>the folder is read-only</source>
        <translation>la cartella è di sola lettura</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the file cannot be changed</source>
        <translation>il file non può essere modificato</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>un altro programma lo teneva bloccato</translation>
    </message>
    <message>
        <source>something other than an ordinary file is in its place</source>
        <translation>al suo posto c&apos;è qualcosa che non è un file normale</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>il file è troppo grande</translation>
    </message>
    <message>
        <source>its owner or permissions could not be kept</source>
        <translation>non è stato possibile mantenerne il proprietario o i permessi</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>non è stato possibile leggere il file</translation>
    </message>
    <message>
        <source>its text could not be changed safely</source>
        <translation>non è stato possibile modificarne il testo in modo sicuro</translation>
    </message>
    <message>
        <source>the system refused to write them</source>
        <translation>il sistema ha rifiutato la scrittura</translation>
    </message>
    <message>
        <source>%1 could not save your choices in %2: %3.</source>
        <extracomment>%1 is the product&apos;s name, %2 the file or registry key where the choices go, %3 one of the reasons (lower case, no full stop).</extracomment>
        <translation>%1 non è riuscito a salvare le scelte in %2: %3.</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Monday</source>
        <extracomment>The day list&apos;s entries, Monday to Sunday, then every day, then a date picked beside it. Short: the list is narrow.</extracomment>
        <translation>il lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>il martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>il mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>il giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>il venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>il sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>la domenica</translation>
    </message>
    <message>
        <source>Everday</source>
        <extracomment>The day list&apos;s entry for a scan every day.</extracomment>
        <translation>ogni giorno</translation>
    </message>
    <message>
        <source>Dated</source>
        <extracomment>The day list&apos;s entry for a scan on one date, picked beside the list.</extracomment>
        <translation>a una data</translation>
    </message>
    <message>
        <source>Selected date is Invalid. Please select the date when you want the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no date.</extracomment>
        <translation>La data selezionata non è valida. Selezionare la data in cui Vantorel deve eseguire la scansione.</translation>
    </message>
    <message>
        <source>Selected time is Invalid. Please select the time when you the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no time of day.</extracomment>
        <translation>L&apos;ora selezionata non è valida. Selezionare l&apos;ora in cui Vantorel deve eseguire la scansione.</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Scansioni pianificate di Vantorel ...</translation>
    </message>
    <message>
        <source>Check this if you want to enable auto scan.</source>
        <translation>Selezionare per la scansione automatica.</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The schedule row&apos;s first label, before the day list. Short: one line.</extracomment>
        <translation>Scansione</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>In the schedule row between the day list&apos;s &quot;Dated&quot; and the date. Keep it very short.</extracomment>
        <translation>il</translation>
    </message>
    <message>
        <source>dated</source>
        <extracomment>In the schedule row right after the date. Keep it very short.</extracomment>
        <translation>data</translation>
    </message>
    <message>
        <source>at</source>
        <extracomment>In the schedule row before the time of day. Keep it very short.</extracomment>
        <translation>alle</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Vantorel Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Impostazioni di Vantorel ...</translation>
    </message>
    <message>
        <source>Automatic Check for updates - Its RECOMMENED that you check this option to keep Vantorel and its compontents updated all the time so that your system is protected from latest threats.</source>
        <translation>Verifica automatica degli aggiornamenti - CONSIGLIATO: Vantorel e i suoi componenti restano sempre aggiornati e proteggono il sistema dalle minacce più recenti.</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts - If you check this option the Vantorel and its security engines will start automatically when windows is loaded. Its RECOMMENED that you check this option.</source>
        <translation>Avvia Vantorel all&apos;avvio di Windows - Se questa opzione è selezionata, Vantorel e i suoi motori di sicurezza si avviano automaticamente all&apos;avvio di Windows. Si CONSIGLIA di selezionare questa opzione.</translation>
    </message>
    <message>
        <source>Disable Splash Screen - If you dont want that Vantorel should not display a Splash screen when loading then check this option.</source>
        <translation>Disattiva schermata iniziale - Selezionare questa opzione se non si desidera che Vantorel mostri una schermata iniziale durante il caricamento.</translation>
    </message>
    <message>
        <source>View News at startup - Vantorel keeps you informing about the the lastest news about the Spywares and adwares threats. Checking it will display the latest news when ever you open Vantorel.</source>
        <translation>Mostra notizie all&apos;avvio - Vantorel tiene informati sulle ultime minacce di spyware e adware. Se l&apos;opzione è selezionata, le ultime notizie vengono mostrate a ogni apertura di Vantorel.</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Windows Programs Startup Shield  ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Scudo avvio programmi di Windows ...</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield - If checked then Vantorel will monitor any changes to your system&apos;s startup section ( Registry Section and Startup Folder). The Shield promts an alert if any program is added in the windows startup section. </source>
        <translation>Scudo avvio programmi di Windows - Se selezionato, Vantorel controlla ogni modifica alla sezione di avvio del sistema (Registro di sistema e cartella Esecuzione automatica). Lo scudo mostra un avviso se un programma viene aggiunto all&apos;avvio di Windows.</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>browsing the Internet or doing online banking by scanning cookie contents. </source>
        <extracomment>Line 4 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>la navigazione e l&apos;home banking, eseguendo la scansione dei cookie.</translation>
    </message>
    <message>
        <source>/Adwares/Malware.  Vantorel is designed to protect your privacy when </source>
        <extracomment>Line 3 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>da spyware, adware e malware. Vantorel protegge la privacy durante</translation>
    </message>
    <message>
        <source>Vantorel shields and check points to protect your system from Spyware </source>
        <extracomment>Line 2 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>impostare gli scudi e i punti di controllo che proteggono il sistema</translation>
    </message>
    <message>
        <source>Welcome to the Vantorel Wizard. This wizard will help you to set the </source>
        <extracomment>Line 1 of 4 of the welcome text. The four lines are one paragraph cut into single lines that do not wrap: each goes on where the one before stops, and none may be much longer than the English.</extracomment>
        <translation>Benvenuti nella procedura guidata di Vantorel, che consente di</translation>
    </message>
    <message>
        <source>Infected cookies are deleted immediately thus preventing any spyware infected websites from reading your personal data.  Click NEXT to begin . . .</source>
        <extracomment>The welcome text&apos;s last part, below its four single lines; wraps on two lines.</extracomment>
        <translation>I cookie infetti vengono eliminati subito e nessun sito infetto può leggere i dati personali. Fare clic su AVANTI per iniziare . . .</translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>Back</source>
        <extracomment>What a screen reader calls the Back button.</extracomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>What a screen reader calls the Next button.</extracomment>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>What a screen reader calls the Cancel button.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <extracomment>The Back button&apos;s caption; &quot;&amp;&quot; goes before its access letter: Alt with that letter runs the button, and no two of Back, Next and Cancel may share one. About 12 Latin letters fit.</extracomment>
        <translation>&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <extracomment>The Next button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>A&amp;nnulla</translation>
    </message>
</context>
</TS>
