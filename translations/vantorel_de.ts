<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Internet Explorer Favorites Shield</source>
        <extracomment>Each check box&apos;s name is the same words as the start of its explanation on its page.</extracomment>
        <translation>Internet-Explorer-Favoritenschutz</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield</source>
        <translation>Internet-Explorer-Tracking-Cookie-Schutz</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield</source>
        <translation>Internet-Explorer-Übernahmeschutz</translation>
    </message>
    <message>
        <source>Memory Shield</source>
        <translation>Speicherschutz</translation>
    </message>
    <message>
        <source>Spy Installation Shield</source>
        <translation>Spyware-Installationsschutz</translation>
    </message>
    <message>
        <source>Windows Messaging Service</source>
        <translation>Windows Messaging Service</translation>
    </message>
    <message>
        <source>Host File Shield</source>
        <translation>Hosts-Datei-Schutz</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield</source>
        <translation>Windows-Programmstart-Schutz</translation>
    </message>
    <message>
        <source>Automatic Check for updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts</source>
        <translation>Vantorel mit Windows starten</translation>
    </message>
    <message>
        <source>Disable Splash Screen</source>
        <translation>Startbild ausschalten</translation>
    </message>
    <message>
        <source>View News at startup</source>
        <translation>Neuigkeiten beim Start anzeigen</translation>
    </message>
    <message>
        <source>Enable auto scan</source>
        <translation>Automatischen Scan einschalten</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The day list&apos;s name: the same words as the label before it on the schedule page.</extracomment>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Vantorel banner</source>
        <extracomment>The banner picture at the top of the wizard, as a screen reader names it.</extracomment>
        <translation>Vantorel-Banner</translation>
    </message>
    <message>
        <source>Vantorel emblem</source>
        <extracomment>The product&apos;s emblem at the right of the strip below the banner.</extracomment>
        <translation>Vantorel-Emblem</translation>
    </message>
</context>
<context>
    <name>ApplicationStart</name>
    <message>
        <source>no display was found.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when the wizard is started with no desktop to show its window on (over SSH, say).</extracomment>
        <translation>es wurde keine Anzeige gefunden.</translation>
    </message>
    <message>
        <source>the display platform could not be started.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when Qt&apos;s display platform (X11, Wayland) is missing or fails to start.</extracomment>
        <translation>die Anzeigeplattform konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Date set</source>
        <extracomment>What a screen reader calls the small check box in the date field: ticked, the field holds a date.</extracomment>
        <translation>Datum gesetzt</translation>
    </message>
    <message>
        <source>Time set</source>
        <extracomment>What a screen reader calls the small check box in the time field: ticked, the field holds a time.</extracomment>
        <translation>Uhrzeit gesetzt</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>What a screen reader calls the button that opens the calendar beside the date field.</extracomment>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>What a screen reader says of a date or time field that holds no value.</extracomment>
        <translation>nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <source>Vantorel Wizard completed ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Vantorel-Assistent abgeschlossen ...</translation>
    </message>
    <message>
        <source>Congratulations! Vantorel wizard had been completed sucesssfully. Press Next to close the wizard Screen and start Vantorel.</source>
        <translation>Herzlichen Glückwunsch! Der Vantorel-Assistent wurde erfolgreich abgeschlossen. Klicken Sie auf Weiter, um den Assistenten zu schließen und Vantorel zu starten.</translation>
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
        <translation>Vantorel-Assistent</translation>
    </message>
</context>
<context>
    <name>HintLine</name>
    <message>
        <source>Complete Internet Explorer Shield ...</source>
        <translation>Vollständiger Internet-Explorer-Schutz ...</translation>
    </message>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <translation>Windows-Messaging- und Speicherschutz ...</translation>
    </message>
    <message>
        <source>Host File Shield and Common AD Shield ...</source>
        <translation>Hosts-Datei-Schutz und allgemeiner Werbeschutz ...</translation>
    </message>
    <message>
        <source>Windows Programs Startup Shield ...</source>
        <translation>Windows-Programmstart-Schutz ...</translation>
    </message>
    <message>
        <source>Vantorel Settings ...</source>
        <translation>Vantorel-Einstellungen ...</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <translation>Automatischer Vantorel-Scan / Zeitplan ...</translation>
    </message>
    <message>
        <source>Click On NEXT to begin the Wizard ...</source>
        <translation>Klicken Sie auf WEITER, um den Assistenten zu beginnen ...</translation>
    </message>
</context>
<context>
    <name>HostFilePage</name>
    <message>
        <source>Host File Shield - If checked then Vantorel will monitor any changes to your system&apos;s Host file and If it has been changed then the Vantorel will prompt an alert to confirm the change.</source>
        <extracomment>First paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>Hosts-Datei-Schutz - Wenn aktiviert, überwacht Vantorel die Hosts-Datei Ihres Systems. Wird sie geändert, zeigt Vantorel eine Warnung, in der Sie die Änderung bestätigen.</translation>
    </message>
    <message>
        <source>What is Host File -</source>
        <extracomment>A heading line of its own between the two paragraphs of the host file page.</extracomment>
        <translation>Was ist die Hosts-Datei?</translation>
    </message>
    <message>
        <source>The host file contains the IP-address for a Domain name. Host file is used for redirection for web sites. This file is loaded into memory (cache) at startup, then Windows checks the Hosts file before it queries any DNS servers, which enables it to override addresses in the DNS. This prevents access to the listed sites by redirecting any connection attempts back to the local machine. Another feature of the HOSTS file is its ability to block other applications from connecting to the Internet, providing the entry exists .</source>
        <extracomment>Last paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>Die Hosts-Datei ordnet Domainnamen IP-Adressen zu und dient zur Umleitung von Websites. Windows lädt sie beim Start in den Speicher (Cache) und liest sie, bevor es einen DNS-Server fragt; so kann sie Adressen aus dem DNS überschreiben. Damit lässt sich der Zugriff auf die eingetragenen Websites sperren, indem jeder Verbindungsversuch zum eigenen Rechner zurückgeleitet wird. Außerdem kann die Hosts-Datei andere Programme daran hindern, eine Verbindung zum Internet herzustellen, sofern ein Eintrag dafür besteht.</translation>
    </message>
    <message>
        <source>Windows Host File Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Windows-Hosts-Datei-Schutz ...</translation>
    </message>
</context>
<context>
    <name>InternetExplorerPage</name>
    <message>
        <source>Internet Explorer Shields ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Internet-Explorer-Schutz ...</translation>
    </message>
    <message>
        <source>Internet Explorer Favorites Shield - If checked then the Vantorel will keep track of your system&apos;s Internet Favorites. If any New Internet Shortcut is added in your system&apos;s Internet Favorites the Vantorel will promt an alert to confirm the change,  you can then take action against the Shortcut added. Its RECOMMENDED that you check this Shield.</source>
        <translation>Internet-Explorer-Favoritenschutz - Wenn aktiviert, überwacht Vantorel die Internet-Favoriten Ihres Systems. Wird dort eine neue Internetverknüpfung hinzugefügt, zeigt Vantorel eine Warnung, in der Sie die Änderung bestätigen; Sie können dann gegen die Verknüpfung vorgehen. Es wird EMPFOHLEN, diesen Schutz zu aktivieren.</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield - If checked then the Vantorel will scan the contents of the cookies after some intervals. If any cookie infected with spyware/adware is found it would be deleted immediatly. If you do online banking or online purchasing which invloves your credit card information then its RECOMMENDED  that you check this Shield.</source>
        <translation>Internet-Explorer-Tracking-Cookie-Schutz - Wenn aktiviert, scannt Vantorel in bestimmten Abständen den Inhalt der Cookies. Ein mit Spyware/Adware infiziertes Cookie wird sofort gelöscht. Wenn Sie Online-Banking nutzen oder online mit Ihrer Kreditkarte einkaufen, wird EMPFOHLEN, diesen Schutz zu aktivieren.</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield  - This Shield includes many sub Shields such as Homepage Hijack Shield , Search Assistant Shield , Customise search Shield, Local page Shield and many more. If your computer is connected to internet all the time then its RECOMMENDED you should check this Shield.</source>
        <translation>Internet-Explorer-Übernahmeschutz - Dieser Schutz umfasst viele weitere, etwa den Startseiten-Übernahmeschutz, den Suchassistenten-Schutz, den Suchanpassungs-Schutz und den Schutz der lokalen Seite. Ist Ihr Computer ständig mit dem Internet verbunden, wird EMPFOHLEN, diesen Schutz zu aktivieren.</translation>
    </message>
</context>
<context>
    <name>MessagingPage</name>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Windows-Messaging- und Speicherschutz ...</translation>
    </message>
    <message>
        <source>Memory Shield - If checked then Vantorel will scan your system&apos;s memory at certain intervals. If any  spyware / adware is caught using the system&apos;s memory ,  then the Vantorel will promt an alert , from which you can take action against that spyware /adware. </source>
        <translation>Speicherschutz - Wenn aktiviert, scannt Vantorel den Arbeitsspeicher Ihres Systems in bestimmten Abständen. Wird dort Spyware/Adware gefunden, zeigt Vantorel eine Warnung, über die Sie gegen sie vorgehen können.</translation>
    </message>
    <message>
        <source>Spy Installation Shield - If checked then the Vantorel will stop any of the spyware / adware  installing by itself.  Its RECOMMENED that you check this shield.</source>
        <translation>Spyware-Installationsschutz - Wenn aktiviert, verhindert Vantorel, dass sich Spyware/Adware selbst installiert. Es wird EMPFOHLEN, diesen Schutz zu aktivieren.</translation>
    </message>
    <message>
        <source>Windows Messaging Service does not affect instant messaging.Windows Messaging Service  is often used for Spam messages and popup-ads. Home users do not need this service and can uncheck it . If you work in a corporate enviroment you can enable the sheild by checking. Ask your system administrator if you need this service.</source>
        <translation>Der Windows Messaging Service hat nichts mit Instant Messaging zu tun; er wird oft für Spam-Nachrichten und Werbe-Pop-ups missbraucht. Privatanwender brauchen diesen Dienst nicht und können das Häkchen entfernen. In einem Firmennetz können Sie den Schutz mit dem Häkchen einschalten. Fragen Sie Ihren Systemadministrator, ob Sie diesen Dienst brauchen.</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>the folder is read-only</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file cannot be changed</source>
        <translation>die Datei kann nicht geändert werden</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>ein anderes Programm hielt sie gesperrt</translation>
    </message>
    <message>
        <source>something other than an ordinary file is in its place</source>
        <translation>an ihrer Stelle steht etwas anderes als eine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>its owner or permissions could not be kept</source>
        <translation>ihr Besitzer oder ihre Zugriffsrechte konnten nicht erhalten werden</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>its text could not be changed safely</source>
        <translation>ihr Text konnte nicht sicher geändert werden</translation>
    </message>
    <message>
        <source>the system refused to write them</source>
        <translation>das System hat das Schreiben verweigert</translation>
    </message>
    <message>
        <source>%1 could not save your choices in %2: %3.</source>
        <extracomment>%1 is the product&apos;s name, %2 the file or registry key where the choices go, %3 one of the reasons (lower case, no full stop).</extracomment>
        <translation>%1 konnte Ihre Einstellungen nicht in %2 speichern: %3.</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Monday</source>
        <extracomment>The day list&apos;s entries, Monday to Sunday, then every day, then a date picked beside it. Short: the list is narrow.</extracomment>
        <translation>montags</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dienstags</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mittwochs</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donnerstags</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>freitags</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samstags</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>sonntags</translation>
    </message>
    <message>
        <source>Everday</source>
        <extracomment>The day list&apos;s entry for a scan every day.</extracomment>
        <translation>täglich</translation>
    </message>
    <message>
        <source>Dated</source>
        <extracomment>The day list&apos;s entry for a scan on one date, picked beside the list.</extracomment>
        <translation>an Datum</translation>
    </message>
    <message>
        <source>Selected date is Invalid. Please select the date when you want the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no date.</extracomment>
        <translation>Das gewählte Datum ist ungültig. Bitte wählen Sie das Datum, an dem Vantorel scannen soll.</translation>
    </message>
    <message>
        <source>Selected time is Invalid. Please select the time when you the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no time of day.</extracomment>
        <translation>Die gewählte Uhrzeit ist ungültig. Bitte wählen Sie die Uhrzeit, zu der Vantorel scannen soll.</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Automatischer Vantorel-Scan / Zeitplan ...</translation>
    </message>
    <message>
        <source>Check this if you want to enable auto scan.</source>
        <translation>Aktivieren Sie dies, um den automatischen Scan einzuschalten.</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The schedule row&apos;s first label, before the day list. Short: one line.</extracomment>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>In the schedule row between the day list&apos;s &quot;Dated&quot; and the date. Keep it very short.</extracomment>
        <translation>am</translation>
    </message>
    <message>
        <source>dated</source>
        <extracomment>In the schedule row right after the date. Keep it very short.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>at</source>
        <extracomment>In the schedule row before the time of day. Keep it very short.</extracomment>
        <translation>um</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Vantorel Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Vantorel-Einstellungen ...</translation>
    </message>
    <message>
        <source>Automatic Check for updates - Its RECOMMENED that you check this option to keep Vantorel and its compontents updated all the time so that your system is protected from latest threats.</source>
        <translation>Automatisch nach Updates suchen - EMPFOHLEN: Vantorel und seine Komponenten bleiben so stets aktuell und schützen Ihr System vor neuen Bedrohungen.</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts - If you check this option the Vantorel and its security engines will start automatically when windows is loaded. Its RECOMMENED that you check this option.</source>
        <translation>Vantorel mit Windows starten - Wenn Sie diese Option aktivieren, starten Vantorel und seine Sicherheitsmodule automatisch mit Windows. Es wird EMPFOHLEN, diese Option zu aktivieren.</translation>
    </message>
    <message>
        <source>Disable Splash Screen - If you dont want that Vantorel should not display a Splash screen when loading then check this option.</source>
        <translation>Startbild ausschalten - Aktivieren Sie diese Option, wenn Vantorel beim Laden kein Startbild zeigen soll.</translation>
    </message>
    <message>
        <source>View News at startup - Vantorel keeps you informing about the the lastest news about the Spywares and adwares threats. Checking it will display the latest news when ever you open Vantorel.</source>
        <translation>Neuigkeiten beim Start anzeigen - Vantorel hält Sie über die neuesten Bedrohungen durch Spyware und Adware auf dem Laufenden. Ist die Option aktiviert, zeigt Vantorel bei jedem Öffnen die neuesten Meldungen.</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Windows Programs Startup Shield  ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Windows-Programmstart-Schutz ...</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield - If checked then Vantorel will monitor any changes to your system&apos;s startup section ( Registry Section and Startup Folder). The Shield promts an alert if any program is added in the windows startup section. </source>
        <translation>Windows-Programmstart-Schutz - Wenn aktiviert, überwacht Vantorel alle Änderungen am Startbereich Ihres Systems (Registrierung und Autostart-Ordner). Der Schutz zeigt eine Warnung, wenn ein Programm zum Windows-Startbereich hinzugefügt wird.</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>browsing the Internet or doing online banking by scanning cookie contents. </source>
        <extracomment>Line 4 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>Surfen im Internet und beim Online-Banking, indem es Cookies scannt.</translation>
    </message>
    <message>
        <source>/Adwares/Malware.  Vantorel is designed to protect your privacy when </source>
        <extracomment>Line 3 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>Adware und Malware schützen. Vantorel schützt Ihre Privatsphäre beim</translation>
    </message>
    <message>
        <source>Vantorel shields and check points to protect your system from Spyware </source>
        <extracomment>Line 2 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>die Prüfpunkte von Vantorel einzurichten, die Ihr System vor Spyware,</translation>
    </message>
    <message>
        <source>Welcome to the Vantorel Wizard. This wizard will help you to set the </source>
        <extracomment>Line 1 of 4 of the welcome text. The four lines are one paragraph cut into single lines that do not wrap: each goes on where the one before stops, and none may be much longer than the English.</extracomment>
        <translation>Willkommen beim Vantorel-Assistenten. Er hilft Ihnen, den Schutz und</translation>
    </message>
    <message>
        <source>Infected cookies are deleted immediately thus preventing any spyware infected websites from reading your personal data.  Click NEXT to begin . . .</source>
        <extracomment>The welcome text&apos;s last part, below its four single lines; wraps on two lines.</extracomment>
        <translation>Infizierte Cookies werden sofort gelöscht, damit Spyware-Websites Ihre Daten nicht lesen können. Klicken Sie auf WEITER, um zu beginnen . . .</translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>Back</source>
        <extracomment>What a screen reader calls the Back button.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>What a screen reader calls the Next button.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>What a screen reader calls the Cancel button.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <extracomment>The Back button&apos;s caption; &quot;&amp;&quot; goes before its access letter: Alt with that letter runs the button, and no two of Back, Next and Cancel may share one. About 12 Latin letters fit.</extracomment>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <extracomment>The Next button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
</TS>
