<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Internet Explorer Favorites Shield</source>
        <extracomment>Each check box&apos;s name is the same words as the start of its explanation on its page.</extracomment>
        <translation>Ochrona Ulubionych przeglądarki Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield</source>
        <translation>Ochrona przed śledzącymi plikami cookie w Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield</source>
        <translation>Ochrona przed przejęciem przeglądarki Internet Explorer</translation>
    </message>
    <message>
        <source>Memory Shield</source>
        <translation>Ochrona pamięci</translation>
    </message>
    <message>
        <source>Spy Installation Shield</source>
        <translation>Ochrona przed instalacją spyware</translation>
    </message>
    <message>
        <source>Windows Messaging Service</source>
        <translation>Windows Messaging Service</translation>
    </message>
    <message>
        <source>Host File Shield</source>
        <translation>Ochrona pliku hosts</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield</source>
        <translation>Ochrona autostartu Windows</translation>
    </message>
    <message>
        <source>Automatic Check for updates</source>
        <translation>Automatyczne sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts</source>
        <translation>Uruchamiaj Vantorel razem z Windows</translation>
    </message>
    <message>
        <source>Disable Splash Screen</source>
        <translation>Wyłącz ekran powitalny</translation>
    </message>
    <message>
        <source>View News at startup</source>
        <translation>Pokazuj wiadomości przy starcie</translation>
    </message>
    <message>
        <source>Enable auto scan</source>
        <translation>Włącz automatyczne skanowanie</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The day list&apos;s name: the same words as the label before it on the schedule page.</extracomment>
        <translation>Skanowanie</translation>
    </message>
    <message>
        <source>Vantorel banner</source>
        <extracomment>The banner picture at the top of the wizard, as a screen reader names it.</extracomment>
        <translation>Baner Vantorel</translation>
    </message>
    <message>
        <source>Vantorel emblem</source>
        <extracomment>The product&apos;s emblem at the right of the strip below the banner.</extracomment>
        <translation>Emblemat Vantorel</translation>
    </message>
</context>
<context>
    <name>ApplicationStart</name>
    <message>
        <source>no display was found.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when the wizard is started with no desktop to show its window on (over SSH, say).</extracomment>
        <translation>nie znaleziono ekranu.</translation>
    </message>
    <message>
        <source>the display platform could not be started.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when Qt&apos;s display platform (X11, Wayland) is missing or fails to start.</extracomment>
        <translation>nie można uruchomić platformy wyświetlania.</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Date set</source>
        <extracomment>What a screen reader calls the small check box in the date field: ticked, the field holds a date.</extracomment>
        <translation>Data ustawiona</translation>
    </message>
    <message>
        <source>Time set</source>
        <extracomment>What a screen reader calls the small check box in the time field: ticked, the field holds a time.</extracomment>
        <translation>Godzina ustawiona</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>What a screen reader calls the button that opens the calendar beside the date field.</extracomment>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>What a screen reader says of a date or time field that holds no value.</extracomment>
        <translation>nie ustawiono</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <source>Vantorel Wizard completed ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Kreator Vantorel zakończony ...</translation>
    </message>
    <message>
        <source>Congratulations! Vantorel wizard had been completed sucesssfully. Press Next to close the wizard Screen and start Vantorel.</source>
        <translation>Gratulacje! Kreator Vantorel zakończył pracę. Kliknij Dalej, aby zamknąć kreatora i uruchomić Vantorel.</translation>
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
        <translation>Kreator Vantorel</translation>
    </message>
</context>
<context>
    <name>HintLine</name>
    <message>
        <source>Complete Internet Explorer Shield ...</source>
        <translation>Pełna ochrona przeglądarki Internet Explorer ...</translation>
    </message>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <translation>Ochrona Windows Messaging i pamięci ...</translation>
    </message>
    <message>
        <source>Host File Shield and Common AD Shield ...</source>
        <translation>Ochrona pliku hosts i ochrona przed reklamami ...</translation>
    </message>
    <message>
        <source>Windows Programs Startup Shield ...</source>
        <translation>Ochrona autostartu Windows ...</translation>
    </message>
    <message>
        <source>Vantorel Settings ...</source>
        <translation>Ustawienia Vantorel ...</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <translation>Automatyczne skanowanie / harmonogram ...</translation>
    </message>
    <message>
        <source>Click On NEXT to begin the Wizard ...</source>
        <translation>Kliknij DALEJ, aby rozpocząć pracę kreatora ...</translation>
    </message>
</context>
<context>
    <name>HostFilePage</name>
    <message>
        <source>Host File Shield - If checked then Vantorel will monitor any changes to your system&apos;s Host file and If it has been changed then the Vantorel will prompt an alert to confirm the change.</source>
        <extracomment>First paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>Ochrona pliku hosts - Gdy to pole jest zaznaczone, Vantorel pilnuje pliku hosts w systemie. Jeśli plik zostanie zmieniony, Vantorel wyświetli ostrzeżenie, w którym potwierdzisz zmianę.</translation>
    </message>
    <message>
        <source>What is Host File -</source>
        <extracomment>A heading line of its own between the two paragraphs of the host file page.</extracomment>
        <translation>Czym jest plik hosts?</translation>
    </message>
    <message>
        <source>The host file contains the IP-address for a Domain name. Host file is used for redirection for web sites. This file is loaded into memory (cache) at startup, then Windows checks the Hosts file before it queries any DNS servers, which enables it to override addresses in the DNS. This prevents access to the listed sites by redirecting any connection attempts back to the local machine. Another feature of the HOSTS file is its ability to block other applications from connecting to the Internet, providing the entry exists .</source>
        <extracomment>Last paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>Plik hosts przypisuje nazwom domen adresy IP i służy do przekierowywania witryn. Windows wczytuje go przy starcie do pamięci (cache) i sprawdza przed zapytaniem serwera DNS, dzięki czemu może on zastąpić adresy z DNS. Pozwala to zablokować dostęp do wpisanych witryn, kierując każdą próbę połączenia z powrotem do lokalnego komputera. Plik hosts może też nie pozwolić innym programom połączyć się z Internetem, o ile jest w nim dla nich wpis.</translation>
    </message>
    <message>
        <source>Windows Host File Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Ochrona pliku hosts Windows ...</translation>
    </message>
</context>
<context>
    <name>InternetExplorerPage</name>
    <message>
        <source>Internet Explorer Shields ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Ochrona przeglądarki Internet Explorer ...</translation>
    </message>
    <message>
        <source>Internet Explorer Favorites Shield - If checked then the Vantorel will keep track of your system&apos;s Internet Favorites. If any New Internet Shortcut is added in your system&apos;s Internet Favorites the Vantorel will promt an alert to confirm the change,  you can then take action against the Shortcut added. Its RECOMMENDED that you check this Shield.</source>
        <translation>Ochrona Ulubionych przeglądarki Internet Explorer - Gdy to pole jest zaznaczone, Vantorel śledzi Ulubione w systemie. Jeśli zostanie do nich dodany nowy skrót internetowy, Vantorel wyświetli ostrzeżenie, w którym potwierdzisz zmianę; można wtedy podjąć działania wobec tego skrótu. ZALECANE jest włączenie tej ochrony.</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield - If checked then the Vantorel will scan the contents of the cookies after some intervals. If any cookie infected with spyware/adware is found it would be deleted immediatly. If you do online banking or online purchasing which invloves your credit card information then its RECOMMENDED  that you check this Shield.</source>
        <translation>Ochrona przed śledzącymi plikami cookie w Internet Explorer - Gdy to pole jest zaznaczone, Vantorel co pewien czas skanuje zawartość plików cookie. Plik cookie zainfekowany spyware/adware zostaje od razu usunięty. Jeśli korzystasz z bankowości internetowej lub płacisz w sieci kartą kredytową, ZALECANE jest włączenie tej ochrony.</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield  - This Shield includes many sub Shields such as Homepage Hijack Shield , Search Assistant Shield , Customise search Shield, Local page Shield and many more. If your computer is connected to internet all the time then its RECOMMENDED you should check this Shield.</source>
        <translation>Ochrona przed przejęciem przeglądarki Internet Explorer - Obejmuje wiele mniejszych ochron, m.in. ochronę przed przejęciem strony startowej, ochronę asystenta wyszukiwania, dostosowanego wyszukiwania i strony lokalnej. Jeśli komputer jest stale połączony z Internetem, ZALECANE jest włączenie tej ochrony.</translation>
    </message>
</context>
<context>
    <name>MessagingPage</name>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Ochrona Windows Messaging i pamięci ...</translation>
    </message>
    <message>
        <source>Memory Shield - If checked then Vantorel will scan your system&apos;s memory at certain intervals. If any  spyware / adware is caught using the system&apos;s memory ,  then the Vantorel will promt an alert , from which you can take action against that spyware /adware. </source>
        <translation>Ochrona pamięci - Gdy to pole jest zaznaczone, Vantorel co pewien czas skanuje pamięć systemu. Jeśli wykryje w niej spyware/adware, wyświetli ostrzeżenie, z poziomu którego można podjąć działania.</translation>
    </message>
    <message>
        <source>Spy Installation Shield - If checked then the Vantorel will stop any of the spyware / adware  installing by itself.  Its RECOMMENED that you check this shield.</source>
        <translation>Ochrona przed instalacją spyware - Gdy to pole jest zaznaczone, Vantorel nie pozwoli, by spyware/adware samo się zainstalowało. ZALECANE jest włączenie tej ochrony.</translation>
    </message>
    <message>
        <source>Windows Messaging Service does not affect instant messaging.Windows Messaging Service  is often used for Spam messages and popup-ads. Home users do not need this service and can uncheck it . If you work in a corporate enviroment you can enable the sheild by checking. Ask your system administrator if you need this service.</source>
        <translation>Usługa Windows Messaging Service nie ma związku z komunikatorami internetowymi; często służy do rozsyłania spamu i reklam w okienkach. Użytkownicy domowi jej nie potrzebują i mogą usunąć zaznaczenie. W sieci firmowej możesz włączyć tę ochronę, zaznaczając pole. Zapytaj administratora systemu, czy potrzebujesz tej usługi.</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>the folder is read-only</source>
        <translation>folder jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the file cannot be changed</source>
        <translation>nie można zmienić pliku</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>inny program go zablokował</translation>
    </message>
    <message>
        <source>something other than an ordinary file is in its place</source>
        <translation>w jego miejscu jest coś innego niż zwykły plik</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <source>its owner or permissions could not be kept</source>
        <translation>nie udało się zachować jego właściciela ani uprawnień</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>nie udało się odczytać pliku</translation>
    </message>
    <message>
        <source>its text could not be changed safely</source>
        <translation>nie udało się bezpiecznie zmienić jego tekstu</translation>
    </message>
    <message>
        <source>the system refused to write them</source>
        <translation>system odmówił ich zapisania</translation>
    </message>
    <message>
        <source>%1 could not save your choices in %2: %3.</source>
        <extracomment>%1 is the product&apos;s name, %2 the file or registry key where the choices go, %3 one of the reasons (lower case, no full stop).</extracomment>
        <translation>Program %1 nie mógł zapisać Twoich ustawień w %2: %3.</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Monday</source>
        <extracomment>The day list&apos;s entries, Monday to Sunday, then every day, then a date picked beside it. Short: the list is narrow.</extracomment>
        <translation>w poniedziałki</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>we wtorki</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>w środy</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>w czwartki</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>w piątki</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>w soboty</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>w niedziele</translation>
    </message>
    <message>
        <source>Everday</source>
        <extracomment>The day list&apos;s entry for a scan every day.</extracomment>
        <translation>codziennie</translation>
    </message>
    <message>
        <source>Dated</source>
        <extracomment>The day list&apos;s entry for a scan on one date, picked beside the list.</extracomment>
        <translation>jednorazowo</translation>
    </message>
    <message>
        <source>Selected date is Invalid. Please select the date when you want the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no date.</extracomment>
        <translation>Wybrana data jest nieprawidłowa. Wybierz dzień, w którym Vantorel ma skanować.</translation>
    </message>
    <message>
        <source>Selected time is Invalid. Please select the time when you the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no time of day.</extracomment>
        <translation>Wybrana godzina jest nieprawidłowa. Wybierz godzinę, o której Vantorel ma skanować.</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Automatyczne skanowanie / harmonogram ...</translation>
    </message>
    <message>
        <source>Check this if you want to enable auto scan.</source>
        <translation>Zaznacz, aby włączyć automatyczne skanowanie.</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The schedule row&apos;s first label, before the day list. Short: one line.</extracomment>
        <translation>Skanowanie</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>In the schedule row between the day list&apos;s &quot;Dated&quot; and the date. Keep it very short.</extracomment>
        <translation>dn.</translation>
    </message>
    <message>
        <source>dated</source>
        <extracomment>In the schedule row right after the date. Keep it very short.</extracomment>
        <translation>data</translation>
    </message>
    <message>
        <source>at</source>
        <extracomment>In the schedule row before the time of day. Keep it very short.</extracomment>
        <translation>o</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Vantorel Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Ustawienia Vantorel ...</translation>
    </message>
    <message>
        <source>Automatic Check for updates - Its RECOMMENED that you check this option to keep Vantorel and its compontents updated all the time so that your system is protected from latest threats.</source>
        <translation>Automatyczne sprawdzanie aktualizacji - ZALECANE: Vantorel i jego składniki będą zawsze aktualne, a system będzie chroniony przed najnowszymi zagrożeniami.</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts - If you check this option the Vantorel and its security engines will start automatically when windows is loaded. Its RECOMMENED that you check this option.</source>
        <translation>Uruchamiaj Vantorel razem z Windows - Po zaznaczeniu tej opcji Vantorel i jego moduły ochrony uruchomią się automatycznie wraz z Windows. ZALECANE jest zaznaczenie tej opcji.</translation>
    </message>
    <message>
        <source>Disable Splash Screen - If you dont want that Vantorel should not display a Splash screen when loading then check this option.</source>
        <translation>Wyłącz ekran powitalny - Zaznacz tę opcję, jeśli Vantorel nie ma pokazywać ekranu powitalnego podczas ładowania.</translation>
    </message>
    <message>
        <source>View News at startup - Vantorel keeps you informing about the the lastest news about the Spywares and adwares threats. Checking it will display the latest news when ever you open Vantorel.</source>
        <translation>Pokazuj wiadomości przy starcie - Vantorel informuje o najnowszych zagrożeniach ze strony spyware i adware. Gdy ta opcja jest zaznaczona, najnowsze wiadomości pojawiają się przy każdym otwarciu Vantorel.</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Windows Programs Startup Shield  ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Ochrona autostartu Windows ...</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield - If checked then Vantorel will monitor any changes to your system&apos;s startup section ( Registry Section and Startup Folder). The Shield promts an alert if any program is added in the windows startup section. </source>
        <translation>Ochrona autostartu Windows - Gdy to pole jest zaznaczone, Vantorel pilnuje wszystkich zmian w autostarcie systemu (rejestr i folder Autostart). Ochrona wyświetla ostrzeżenie, gdy do autostartu Windows zostanie dodany program.</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>browsing the Internet or doing online banking by scanning cookie contents. </source>
        <extracomment>Line 4 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>przeglądania Internetu i bankowości online, skanując pliki cookie.</translation>
    </message>
    <message>
        <source>/Adwares/Malware.  Vantorel is designed to protect your privacy when </source>
        <extracomment>Line 3 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>adware i malware. Vantorel chroni Twoją prywatność podczas</translation>
    </message>
    <message>
        <source>Vantorel shields and check points to protect your system from Spyware </source>
        <extracomment>Line 2 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>i punkty kontrolne Vantorel, które chronią system przed spyware,</translation>
    </message>
    <message>
        <source>Welcome to the Vantorel Wizard. This wizard will help you to set the </source>
        <extracomment>Line 1 of 4 of the welcome text. The four lines are one paragraph cut into single lines that do not wrap: each goes on where the one before stops, and none may be much longer than the English.</extracomment>
        <translation>Witamy w kreatorze Vantorel. Kreator pomoże Ci skonfigurować ochronę</translation>
    </message>
    <message>
        <source>Infected cookies are deleted immediately thus preventing any spyware infected websites from reading your personal data.  Click NEXT to begin . . .</source>
        <extracomment>The welcome text&apos;s last part, below its four single lines; wraps on two lines.</extracomment>
        <translation>Zainfekowane pliki cookie są od razu usuwane, więc strony ze spyware nie odczytają Twoich danych. Kliknij DALEJ, aby rozpocząć . . .</translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>Back</source>
        <extracomment>What a screen reader calls the Back button.</extracomment>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>What a screen reader calls the Next button.</extracomment>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>What a screen reader calls the Cancel button.</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <extracomment>The Back button&apos;s caption; &quot;&amp;&quot; goes before its access letter: Alt with that letter runs the button, and no two of Back, Next and Cancel may share one. About 12 Latin letters fit.</extracomment>
        <translation>&lt; &amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <extracomment>The Next button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>&amp;Dalej &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
</TS>
