<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Internet Explorer Favorites Shield</source>
        <extracomment>Each check box&apos;s name is the same words as the start of its explanation on its page.</extracomment>
        <translation>Internet Explorer-favorietenbeveiliging</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield</source>
        <translation>Internet Explorer-trackingcookiebeveiliging</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield</source>
        <translation>Internet Explorer-kapingsbeveiliging</translation>
    </message>
    <message>
        <source>Memory Shield</source>
        <translation>Geheugenbeveiliging</translation>
    </message>
    <message>
        <source>Spy Installation Shield</source>
        <translation>Spyware-installatiebeveiliging</translation>
    </message>
    <message>
        <source>Windows Messaging Service</source>
        <translation>Windows Messaging Service</translation>
    </message>
    <message>
        <source>Host File Shield</source>
        <translation>Beveiliging van het hosts-bestand</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield</source>
        <translation>Beveiliging van Windows-opstartprogramma&apos;s</translation>
    </message>
    <message>
        <source>Automatic Check for updates</source>
        <translation>Automatisch controleren op updates</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts</source>
        <translation>Vantorel starten met Windows</translation>
    </message>
    <message>
        <source>Disable Splash Screen</source>
        <translation>Opstartscherm uitschakelen</translation>
    </message>
    <message>
        <source>View News at startup</source>
        <translation>Nieuws tonen bij het opstarten</translation>
    </message>
    <message>
        <source>Enable auto scan</source>
        <translation>Automatische scan inschakelen</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The day list&apos;s name: the same words as the label before it on the schedule page.</extracomment>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Vantorel banner</source>
        <extracomment>The banner picture at the top of the wizard, as a screen reader names it.</extracomment>
        <translation>Vantorel-banner</translation>
    </message>
    <message>
        <source>Vantorel emblem</source>
        <extracomment>The product&apos;s emblem at the right of the strip below the banner.</extracomment>
        <translation>Vantorel-embleem</translation>
    </message>
</context>
<context>
    <name>ApplicationStart</name>
    <message>
        <source>no display was found.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when the wizard is started with no desktop to show its window on (over SSH, say).</extracomment>
        <translation>er is geen beeldscherm gevonden.</translation>
    </message>
    <message>
        <source>the display platform could not be started.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when Qt&apos;s display platform (X11, Wayland) is missing or fails to start.</extracomment>
        <translation>het beeldschermplatform kon niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Date set</source>
        <extracomment>What a screen reader calls the small check box in the date field: ticked, the field holds a date.</extracomment>
        <translation>Datum ingesteld</translation>
    </message>
    <message>
        <source>Time set</source>
        <extracomment>What a screen reader calls the small check box in the time field: ticked, the field holds a time.</extracomment>
        <translation>Tijd ingesteld</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>What a screen reader calls the button that opens the calendar beside the date field.</extracomment>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>What a screen reader says of a date or time field that holds no value.</extracomment>
        <translation>niet ingesteld</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <source>Vantorel Wizard completed ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Vantorel-wizard voltooid ...</translation>
    </message>
    <message>
        <source>Congratulations! Vantorel wizard had been completed sucesssfully. Press Next to close the wizard Screen and start Vantorel.</source>
        <translation>Gefeliciteerd! De Vantorel-wizard is met succes voltooid. Klik op Volgende om de wizard te sluiten en Vantorel te starten.</translation>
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
        <translation>Vantorel-wizard</translation>
    </message>
</context>
<context>
    <name>HintLine</name>
    <message>
        <source>Complete Internet Explorer Shield ...</source>
        <translation>Volledige Internet Explorer-beveiliging ...</translation>
    </message>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <translation>Windows Messaging- en geheugenbeveiliging ...</translation>
    </message>
    <message>
        <source>Host File Shield and Common AD Shield ...</source>
        <translation>Hosts-bestand- en advertentiebeveiliging ...</translation>
    </message>
    <message>
        <source>Windows Programs Startup Shield ...</source>
        <translation>Beveiliging van Windows-opstartprogramma&apos;s ...</translation>
    </message>
    <message>
        <source>Vantorel Settings ...</source>
        <translation>Vantorel-instellingen ...</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <translation>Automatische Vantorel-scan / planning ...</translation>
    </message>
    <message>
        <source>Click On NEXT to begin the Wizard ...</source>
        <translation>Klik op VOLGENDE om de wizard te starten ...</translation>
    </message>
</context>
<context>
    <name>HostFilePage</name>
    <message>
        <source>Host File Shield - If checked then Vantorel will monitor any changes to your system&apos;s Host file and If it has been changed then the Vantorel will prompt an alert to confirm the change.</source>
        <extracomment>First paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>Beveiliging van het hosts-bestand - Indien aangevinkt, bewaakt Vantorel het hosts-bestand van uw systeem. Wordt het gewijzigd, dan toont Vantorel een waarschuwing waarin u de wijziging bevestigt.</translation>
    </message>
    <message>
        <source>What is Host File -</source>
        <extracomment>A heading line of its own between the two paragraphs of the host file page.</extracomment>
        <translation>Wat is het hosts-bestand?</translation>
    </message>
    <message>
        <source>The host file contains the IP-address for a Domain name. Host file is used for redirection for web sites. This file is loaded into memory (cache) at startup, then Windows checks the Hosts file before it queries any DNS servers, which enables it to override addresses in the DNS. This prevents access to the listed sites by redirecting any connection attempts back to the local machine. Another feature of the HOSTS file is its ability to block other applications from connecting to the Internet, providing the entry exists .</source>
        <extracomment>Last paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>Het hosts-bestand koppelt domeinnamen aan IP-adressen en dient om websites om te leiden. Windows laadt het bij het opstarten in het geheugen (cache) en leest het voordat het een DNS-server raadpleegt; zo kan het adressen uit de DNS overschrijven. Daarmee kan de toegang tot de vermelde sites worden geblokkeerd door elke verbindingspoging terug te sturen naar de eigen computer. Ook kan het hosts-bestand andere programma&apos;s beletten verbinding te maken met internet, mits er een regel voor bestaat.</translation>
    </message>
    <message>
        <source>Windows Host File Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Beveiliging van het Windows hosts-bestand ...</translation>
    </message>
</context>
<context>
    <name>InternetExplorerPage</name>
    <message>
        <source>Internet Explorer Shields ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Internet Explorer-beveiliging ...</translation>
    </message>
    <message>
        <source>Internet Explorer Favorites Shield - If checked then the Vantorel will keep track of your system&apos;s Internet Favorites. If any New Internet Shortcut is added in your system&apos;s Internet Favorites the Vantorel will promt an alert to confirm the change,  you can then take action against the Shortcut added. Its RECOMMENDED that you check this Shield.</source>
        <translation>Internet Explorer-favorietenbeveiliging - Indien aangevinkt, houdt Vantorel de internetfavorieten van uw systeem bij. Wordt daar een nieuwe internetsnelkoppeling toegevoegd, dan toont Vantorel een waarschuwing waarin u de wijziging bevestigt; u kunt dan tegen de snelkoppeling optreden. Het wordt AANBEVOLEN deze beveiliging in te schakelen.</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield - If checked then the Vantorel will scan the contents of the cookies after some intervals. If any cookie infected with spyware/adware is found it would be deleted immediatly. If you do online banking or online purchasing which invloves your credit card information then its RECOMMENDED  that you check this Shield.</source>
        <translation>Internet Explorer-trackingcookiebeveiliging - Indien aangevinkt, scant Vantorel met bepaalde tussenpozen de inhoud van de cookies. Een met spyware/adware besmet cookie wordt meteen verwijderd. Als u online bankiert of online met uw creditcard betaalt, wordt het AANBEVOLEN deze beveiliging in te schakelen.</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield  - This Shield includes many sub Shields such as Homepage Hijack Shield , Search Assistant Shield , Customise search Shield, Local page Shield and many more. If your computer is connected to internet all the time then its RECOMMENDED you should check this Shield.</source>
        <translation>Internet Explorer-kapingsbeveiliging - Deze beveiliging omvat vele andere, zoals beveiliging tegen kaping van de startpagina, van de zoekassistent, van aangepast zoeken en van de lokale pagina. Is uw computer altijd met internet verbonden, dan wordt het AANBEVOLEN deze beveiliging in te schakelen.</translation>
    </message>
</context>
<context>
    <name>MessagingPage</name>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Windows Messaging- en geheugenbeveiliging ...</translation>
    </message>
    <message>
        <source>Memory Shield - If checked then Vantorel will scan your system&apos;s memory at certain intervals. If any  spyware / adware is caught using the system&apos;s memory ,  then the Vantorel will promt an alert , from which you can take action against that spyware /adware. </source>
        <translation>Geheugenbeveiliging - Indien aangevinkt, scant Vantorel met bepaalde tussenpozen het geheugen van uw systeem. Wordt daar spyware/adware gevonden, dan toont Vantorel een waarschuwing waarmee u ertegen kunt optreden.</translation>
    </message>
    <message>
        <source>Spy Installation Shield - If checked then the Vantorel will stop any of the spyware / adware  installing by itself.  Its RECOMMENED that you check this shield.</source>
        <translation>Spyware-installatiebeveiliging - Indien aangevinkt, voorkomt Vantorel dat spyware/adware zichzelf installeert. Het wordt AANBEVOLEN deze beveiliging in te schakelen.</translation>
    </message>
    <message>
        <source>Windows Messaging Service does not affect instant messaging.Windows Messaging Service  is often used for Spam messages and popup-ads. Home users do not need this service and can uncheck it . If you work in a corporate enviroment you can enable the sheild by checking. Ask your system administrator if you need this service.</source>
        <translation>De Windows Messaging Service heeft niets te maken met instant messaging; hij wordt vaak misbruikt voor spamberichten en pop-upadvertenties. Thuisgebruikers hebben deze service niet nodig en kunnen het vinkje weghalen. In een bedrijfsnetwerk kunt u de beveiliging met het vinkje inschakelen. Vraag uw systeembeheerder of u deze service nodig hebt.</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>the folder is read-only</source>
        <translation>de map is alleen-lezen</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>the file cannot be changed</source>
        <translation>het bestand kan niet worden gewijzigd</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>een ander programma hield het vergrendeld</translation>
    </message>
    <message>
        <source>something other than an ordinary file is in its place</source>
        <translation>op die plek staat iets anders dan een gewoon bestand</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>het bestand is te groot</translation>
    </message>
    <message>
        <source>its owner or permissions could not be kept</source>
        <translation>de eigenaar of de rechten konden niet behouden blijven</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>het bestand kon niet worden gelezen</translation>
    </message>
    <message>
        <source>its text could not be changed safely</source>
        <translation>de tekst kon niet veilig worden gewijzigd</translation>
    </message>
    <message>
        <source>the system refused to write them</source>
        <translation>het systeem weigerde ze te schrijven</translation>
    </message>
    <message>
        <source>%1 could not save your choices in %2: %3.</source>
        <extracomment>%1 is the product&apos;s name, %2 the file or registry key where the choices go, %3 one of the reasons (lower case, no full stop).</extracomment>
        <translation>%1 kon uw keuzes niet opslaan in %2: %3.</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Monday</source>
        <extracomment>The day list&apos;s entries, Monday to Sunday, then every day, then a date picked beside it. Short: the list is narrow.</extracomment>
        <translation>op maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>op dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>op woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>op donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>op vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>op zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>op zondag</translation>
    </message>
    <message>
        <source>Everday</source>
        <extracomment>The day list&apos;s entry for a scan every day.</extracomment>
        <translation>dagelijks</translation>
    </message>
    <message>
        <source>Dated</source>
        <extracomment>The day list&apos;s entry for a scan on one date, picked beside the list.</extracomment>
        <translation>eenmalig</translation>
    </message>
    <message>
        <source>Selected date is Invalid. Please select the date when you want the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no date.</extracomment>
        <translation>De gekozen datum is ongeldig. Kies de datum waarop Vantorel moet scannen.</translation>
    </message>
    <message>
        <source>Selected time is Invalid. Please select the time when you the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no time of day.</extracomment>
        <translation>De gekozen tijd is ongeldig. Kies het tijdstip waarop Vantorel moet scannen.</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Automatische Vantorel-scan / planning ...</translation>
    </message>
    <message>
        <source>Check this if you want to enable auto scan.</source>
        <translation>Vink dit aan om de automatische scan in te schakelen.</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The schedule row&apos;s first label, before the day list. Short: one line.</extracomment>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>In the schedule row between the day list&apos;s &quot;Dated&quot; and the date. Keep it very short.</extracomment>
        <translation>op</translation>
    </message>
    <message>
        <source>dated</source>
        <extracomment>In the schedule row right after the date. Keep it very short.</extracomment>
        <translation>datum</translation>
    </message>
    <message>
        <source>at</source>
        <extracomment>In the schedule row before the time of day. Keep it very short.</extracomment>
        <translation>om</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Vantorel Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Vantorel-instellingen ...</translation>
    </message>
    <message>
        <source>Automatic Check for updates - Its RECOMMENED that you check this option to keep Vantorel and its compontents updated all the time so that your system is protected from latest threats.</source>
        <translation>Automatisch controleren op updates - AANBEVOLEN: zo blijven Vantorel en zijn onderdelen altijd actueel en is uw systeem beschermd tegen de nieuwste bedreigingen.</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts - If you check this option the Vantorel and its security engines will start automatically when windows is loaded. Its RECOMMENED that you check this option.</source>
        <translation>Vantorel starten met Windows - Als u deze optie aanvinkt, starten Vantorel en zijn beveiligingsmodules automatisch met Windows. Het wordt AANBEVOLEN deze optie aan te vinken.</translation>
    </message>
    <message>
        <source>Disable Splash Screen - If you dont want that Vantorel should not display a Splash screen when loading then check this option.</source>
        <translation>Opstartscherm uitschakelen - Vink deze optie aan als Vantorel bij het laden geen opstartscherm mag tonen.</translation>
    </message>
    <message>
        <source>View News at startup - Vantorel keeps you informing about the the lastest news about the Spywares and adwares threats. Checking it will display the latest news when ever you open Vantorel.</source>
        <translation>Nieuws tonen bij het opstarten - Vantorel houdt u op de hoogte van het laatste nieuws over bedreigingen door spyware en adware. Is deze optie aangevinkt, dan toont Vantorel het laatste nieuws telkens wanneer u het opent.</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Windows Programs Startup Shield  ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Beveiliging van Windows-opstartprogramma&apos;s ...</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield - If checked then Vantorel will monitor any changes to your system&apos;s startup section ( Registry Section and Startup Folder). The Shield promts an alert if any program is added in the windows startup section. </source>
        <translation>Beveiliging van Windows-opstartprogramma&apos;s - Indien aangevinkt, bewaakt Vantorel alle wijzigingen in het opstartgedeelte van uw systeem (register en opstartmap). De beveiliging waarschuwt u als er een programma aan wordt toegevoegd.</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>browsing the Internet or doing online banking by scanning cookie contents. </source>
        <extracomment>Line 4 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>het surfen op internet en bij online bankieren door cookies te scannen.</translation>
    </message>
    <message>
        <source>/Adwares/Malware.  Vantorel is designed to protect your privacy when </source>
        <extracomment>Line 3 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>tegen spyware, adware en malware. Vantorel beschermt uw privacy bij</translation>
    </message>
    <message>
        <source>Vantorel shields and check points to protect your system from Spyware </source>
        <extracomment>Line 2 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>controlepunten van Vantorel in te stellen die uw systeem beschermen</translation>
    </message>
    <message>
        <source>Welcome to the Vantorel Wizard. This wizard will help you to set the </source>
        <extracomment>Line 1 of 4 of the welcome text. The four lines are one paragraph cut into single lines that do not wrap: each goes on where the one before stops, and none may be much longer than the English.</extracomment>
        <translation>Welkom bij de Vantorel-wizard. Deze wizard helpt u de beveiligingen en</translation>
    </message>
    <message>
        <source>Infected cookies are deleted immediately thus preventing any spyware infected websites from reading your personal data.  Click NEXT to begin . . .</source>
        <extracomment>The welcome text&apos;s last part, below its four single lines; wraps on two lines.</extracomment>
        <translation>Besmette cookies worden meteen verwijderd, zodat spywaresites uw gegevens niet kunnen lezen. Klik op VOLGENDE om te beginnen . . .</translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>Back</source>
        <extracomment>What a screen reader calls the Back button.</extracomment>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>What a screen reader calls the Next button.</extracomment>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>What a screen reader calls the Cancel button.</extracomment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <extracomment>The Back button&apos;s caption; &quot;&amp;&quot; goes before its access letter: Alt with that letter runs the button, and no two of Back, Next and Cancel may share one. About 12 Latin letters fit.</extracomment>
        <translation>&lt; V&amp;orige</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <extracomment>The Next button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>&amp;Volgende &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
</TS>
