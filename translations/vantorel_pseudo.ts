<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Internet Explorer Favorites Shield</source>
        <extracomment>Each check box's name is the same words as the start of its explanation on its page.</extracomment>
        <translation>[Íñţéŕñéţ Éẋƥľóŕéŕ Ƒáṽóŕíţéš Šĥíéľđ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield</source>
        <translation>[Íñţéŕñéţ Éẋƥľóŕéŕ Ţŕáçķíñĝ Çóóķíé Šĥíéľđ·ĺöñĝ·]</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield</source>
        <translation>[Íñţéŕñéţ Éẋƥľóŕéŕ Ĥíĵáçķ Šĥíéľđ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>Memory Shield</source>
        <translation>[Ṁéɱóŕý Šĥíéľđ·ĺöñĝ·]</translation>
    </message>
    <message>
        <source>Spy Installation Shield</source>
        <translation>[Šƥý Íñšţáľľáţíóñ Šĥíéľđ·ĺöñĝ·ĺö]</translation>
    </message>
    <message>
        <source>Windows Messaging Service</source>
        <translation>[Ŵíñđóŵš Ṁéššáĝíñĝ Šéŕṽíçé·ĺöñĝ·ĺö]</translation>
    </message>
    <message>
        <source>Host File Shield</source>
        <translation>[Ĥóšţ Ƒíľé Šĥíéľđ·ĺöñĝ·ĺö]</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield</source>
        <translation>[Ŵíñđóŵš Ṕŕóĝŕáɱ Šţáŕţúƥ Šĥíéľđ·ĺöñĝ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>Automatic Check for updates</source>
        <translation>[Áúţóɱáţíç Çĥéçķ ƒóŕ úƥđáţéš·ĺöñĝ·ĺöñ]</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts</source>
        <translation>[Šţáŕţ Ṽáñţóŕéľ ŵĥéñ ŵíñđóŵš šţáŕţš·ĺöñĝ]</translation>
    </message>
    <message>
        <source>Disable Splash Screen</source>
        <translation>[Ďíšáƀľé Šƥľášĥ Šçŕééñ·ĺöñĝ·ĺ]</translation>
    </message>
    <message>
        <source>View News at startup</source>
        <translation>[Ṽíéŵ Ñéŵš áţ šţáŕţúƥ·ĺöñĝ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>Enable auto scan</source>
        <translation>[Éñáƀľé áúţó šçáñ·ĺöñĝ·ĺö]</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The day list's name: the same words as the label before it on the schedule page.</extracomment>
        <translation>[Ŕúñ Šçáñ óñ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>Vantorel banner</source>
        <extracomment>The banner picture at the top of the wizard, as a screen reader names it.</extracomment>
        <translation>[Ṽáñţóŕéľ ƀáññéŕ·ĺöñĝ·ĺ]</translation>
    </message>
    <message>
        <source>Vantorel emblem</source>
        <extracomment>The product's emblem at the right of the strip below the banner.</extracomment>
        <translation>[Ṽáñţóŕéľ éɱƀľéɱ·ĺöñĝ·ĺ]</translation>
    </message>
</context>
<context>
    <name>ApplicationStart</name>
    <message>
        <source>no display was found.</source>
        <extracomment>Printed after "VantorelWizard: " when the wizard is started with no desktop to show its window on (over SSH, say).</extracomment>
        <translation>[ñó đíšƥľáý ŵáš ƒóúñđ.·ĺöñĝ·ĺ]</translation>
    </message>
    <message>
        <source>the display platform could not be started.</source>
        <extracomment>Printed after "VantorelWizard: " when Qt's display platform (X11, Wayland) is missing or fails to start.</extracomment>
        <translation>[ţĥé đíšƥľáý ƥľáţƒóŕɱ çóúľđ ñóţ ƀé šţáŕţéđ.·ĺöñĝ·ĺ]</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Date set</source>
        <extracomment>What a screen reader calls the small check box in the date field: ticked, the field holds a date.</extracomment>
        <translation>[Ďáţé šéţ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>Time set</source>
        <extracomment>What a screen reader calls the small check box in the time field: ticked, the field holds a time.</extracomment>
        <translation>[Ţíɱé šéţ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>What a screen reader calls the button that opens the calendar beside the date field.</extracomment>
        <translation>[Çáľéñđáŕ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>What a screen reader says of a date or time field that holds no value.</extracomment>
        <translation>[ñóţ šéţ·ĺöñ]</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <source>Vantorel Wizard completed ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>[Ṽáñţóŕéľ Ŵížáŕđ çóɱƥľéţéđ ...·ĺöñĝ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>Congratulations! Vantorel wizard had been completed sucesssfully. Press Next to close the wizard Screen and start Vantorel.</source>
        <translation>[Çóñĝŕáţúľáţíóñš! Ṽáñţóŕéľ ŵížáŕđ ĥáđ ƀééñ çóɱƥľéţéđ šúçéšššƒúľľý. Ṕŕéšš Ñéẋţ ţó çľóšé ţĥé ŵížáŕđ Šçŕééñ áñđ šţáŕţ Ṽáñţóŕéľ.·ĺöñĝ·ĺöñĝ·]</translation>
    </message>
</context>
<context>
    <name>FrmMessageBoxOKOnly</name>
    <message>
        <source>OK</source>
        <extracomment>What a screen reader calls the message box's only button.</extracomment>
        <translation>[ÓĶ]</translation>
    </message>
</context>
<context>
    <name>FrmWizard</name>
    <message>
        <source>Vantorel Wizard</source>
        <translation>[Ṽáñţóŕéľ Ŵížáŕđ·ĺöñĝ·ĺ]</translation>
    </message>
</context>
<context>
    <name>HintLine</name>
    <message>
        <source>Complete Internet Explorer Shield ...</source>
        <translation>[Çóɱƥľéţé Íñţéŕñéţ Éẋƥľóŕéŕ Šĥíéľđ ...·ĺöñĝ·]</translation>
    </message>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <translation>[Ŵíñđóŵš Ṁéššáĝíñĝ áñđ Ṁéɱóŕý Šĥíéľđ ...·ĺöñĝ·]</translation>
    </message>
    <message>
        <source>Host File Shield and Common AD Shield ...</source>
        <translation>[Ĥóšţ Ƒíľé Šĥíéľđ áñđ Çóɱɱóñ ÁĎ Šĥíéľđ ...·ĺöñĝ·ĺ]</translation>
    </message>
    <message>
        <source>Windows Programs Startup Shield ...</source>
        <translation>[Ŵíñđóŵš Ṕŕóĝŕáɱš Šţáŕţúƥ Šĥíéľđ ...·ĺöñĝ]</translation>
    </message>
    <message>
        <source>Vantorel Settings ...</source>
        <translation>[Ṽáñţóŕéľ Šéţţíñĝš ...·ĺöñĝ·ĺ]</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <translation>[Ṽáñţóŕéľ Áúţó Šçáñ / Šçĥéđúľé Šéţţíñĝš ...·ĺöñĝ·ĺ]</translation>
    </message>
    <message>
        <source>Click On NEXT to begin the Wizard ...</source>
        <translation>[Çľíçķ Óñ ÑÉẊŢ ţó ƀéĝíñ ţĥé Ŵížáŕđ ...·ĺöñĝ·]</translation>
    </message>
</context>
<context>
    <name>HostFilePage</name>
    <message>
        <source>Host File Shield - If checked then Vantorel will monitor any changes to your system's Host file and If it has been changed then the Vantorel will prompt an alert to confirm the change.</source>
        <extracomment>First paragraph of the host file page's explanation.</extracomment>
        <translation>[Ĥóšţ Ƒíľé Šĥíéľđ - Íƒ çĥéçķéđ ţĥéñ Ṽáñţóŕéľ ŵíľľ ɱóñíţóŕ áñý çĥáñĝéš ţó ýóúŕ šýšţéɱ'š Ĥóšţ ƒíľé áñđ Íƒ íţ ĥáš ƀééñ çĥáñĝéđ ţĥéñ ţĥé Ṽáñţóŕéľ ŵíľľ ƥŕóɱƥţ áñ áľéŕţ ţó çóñƒíŕɱ ţĥé çĥáñĝé.·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺ]</translation>
    </message>
    <message>
        <source>What is Host File -</source>
        <extracomment>A heading line of its own between the two paragraphs of the host file page.</extracomment>
        <translation>[Ŵĥáţ íš Ĥóšţ Ƒíľé -·ĺöñĝ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>The host file contains the IP-address for a Domain name. Host file is used for redirection for web sites. This file is loaded into memory (cache) at startup, then Windows checks the Hosts file before it queries any DNS servers, which enables it to override addresses in the DNS. This prevents access to the listed sites by redirecting any connection attempts back to the local machine. Another feature of the HOSTS file is its ability to block other applications from connecting to the Internet, providing the entry exists .</source>
        <extracomment>Last paragraph of the host file page's explanation.</extracomment>
        <translation>[Ţĥé ĥóšţ ƒíľé çóñţáíñš ţĥé ÍṔ-áđđŕéšš ƒóŕ á Ďóɱáíñ ñáɱé. Ĥóšţ ƒíľé íš úšéđ ƒóŕ ŕéđíŕéçţíóñ ƒóŕ ŵéƀ šíţéš. Ţĥíš ƒíľé íš ľóáđéđ íñţó ɱéɱóŕý (çáçĥé) áţ šţáŕţúƥ, ţĥéñ Ŵíñđóŵš çĥéçķš ţĥé Ĥóšţš ƒíľé ƀéƒóŕé íţ ʠúéŕíéš áñý ĎÑŠ šéŕṽéŕš, ŵĥíçĥ éñáƀľéš íţ ţó óṽéŕŕíđé áđđŕéššéš íñ ţĥé ĎÑŠ. Ţĥíš ƥŕéṽéñţš áççéšš ţó ţĥé ľíšţéđ šíţéš ƀý ŕéđíŕéçţíñĝ áñý çóññéçţíóñ áţţéɱƥţš ƀáçķ ţó ţĥé ľóçáľ ɱáçĥíñé. Áñóţĥéŕ ƒéáţúŕé óƒ ţĥé ĤÓŠŢŠ ƒíľé íš íţš áƀíľíţý ţó ƀľóçķ óţĥéŕ áƥƥľíçáţíóñš ƒŕóɱ çóññéçţíñĝ ţó ţĥé Íñţéŕñéţ, ƥŕóṽíđíñĝ ţĥé éñţŕý éẋíšţš .·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·]</translation>
    </message>
    <message>
        <source>Windows Host File Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>[Ŵíñđóŵš Ĥóšţ Ƒíľé Šĥíéľđ ...·ĺöñĝ·ĺöñĝ]</translation>
    </message>
</context>
<context>
    <name>InternetExplorerPage</name>
    <message>
        <source>Internet Explorer Shields ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>[Íñţéŕñéţ Éẋƥľóŕéŕ Šĥíéľđš ...·ĺöñĝ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>Internet Explorer Favorites Shield - If checked then the Vantorel will keep track of your system's Internet Favorites. If any New Internet Shortcut is added in your system's Internet Favorites the Vantorel will promt an alert to confirm the change,  you can then take action against the Shortcut added. Its RECOMMENDED that you check this Shield.</source>
        <translation>[Íñţéŕñéţ Éẋƥľóŕéŕ Ƒáṽóŕíţéš Šĥíéľđ - Íƒ çĥéçķéđ ţĥéñ ţĥé Ṽáñţóŕéľ ŵíľľ ķééƥ ţŕáçķ óƒ ýóúŕ šýšţéɱ'š Íñţéŕñéţ Ƒáṽóŕíţéš. Íƒ áñý Ñéŵ Íñţéŕñéţ Šĥóŕţçúţ íš áđđéđ íñ ýóúŕ šýšţéɱ'š Íñţéŕñéţ Ƒáṽóŕíţéš ţĥé Ṽáñţóŕéľ ŵíľľ ƥŕóɱţ áñ áľéŕţ ţó çóñƒíŕɱ ţĥé çĥáñĝé,  ýóú çáñ ţĥéñ ţáķé áçţíóñ áĝáíñšţ ţĥé Šĥóŕţçúţ áđđéđ. Íţš ŔÉÇÓṀṀÉÑĎÉĎ ţĥáţ ýóú çĥéçķ ţĥíš Šĥíéľđ.·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺö]</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield - If checked then the Vantorel will scan the contents of the cookies after some intervals. If any cookie infected with spyware/adware is found it would be deleted immediatly. If you do online banking or online purchasing which invloves your credit card information then its RECOMMENDED  that you check this Shield.</source>
        <translation>[Íñţéŕñéţ Éẋƥľóŕéŕ Ţŕáçķíñĝ Çóóķíé Šĥíéľđ - Íƒ çĥéçķéđ ţĥéñ ţĥé Ṽáñţóŕéľ ŵíľľ šçáñ ţĥé çóñţéñţš óƒ ţĥé çóóķíéš áƒţéŕ šóɱé íñţéŕṽáľš. Íƒ áñý çóóķíé íñƒéçţéđ ŵíţĥ šƥýŵáŕé/áđŵáŕé íš ƒóúñđ íţ ŵóúľđ ƀé đéľéţéđ íɱɱéđíáţľý. Íƒ ýóú đó óñľíñé ƀáñķíñĝ óŕ óñľíñé ƥúŕçĥášíñĝ ŵĥíçĥ íñṽľóṽéš ýóúŕ çŕéđíţ çáŕđ íñƒóŕɱáţíóñ ţĥéñ íţš ŔÉÇÓṀṀÉÑĎÉĎ  ţĥáţ ýóú çĥéçķ ţĥíš Šĥíéľđ.·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñ]</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield  - This Shield includes many sub Shields such as Homepage Hijack Shield , Search Assistant Shield , Customise search Shield, Local page Shield and many more. If your computer is connected to internet all the time then its RECOMMENDED you should check this Shield.</source>
        <translation>[Íñţéŕñéţ Éẋƥľóŕéŕ Ĥíĵáçķ Šĥíéľđ  - Ţĥíš Šĥíéľđ íñçľúđéš ɱáñý šúƀ Šĥíéľđš šúçĥ áš Ĥóɱéƥáĝé Ĥíĵáçķ Šĥíéľđ , Šéáŕçĥ Áššíšţáñţ Šĥíéľđ , Çúšţóɱíšé šéáŕçĥ Šĥíéľđ, Ľóçáľ ƥáĝé Šĥíéľđ áñđ ɱáñý ɱóŕé. Íƒ ýóúŕ çóɱƥúţéŕ íš çóññéçţéđ ţó íñţéŕñéţ áľľ ţĥé ţíɱé ţĥéñ íţš ŔÉÇÓṀṀÉÑĎÉĎ ýóú šĥóúľđ çĥéçķ ţĥíš Šĥíéľđ.·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺö]</translation>
    </message>
</context>
<context>
    <name>MessagingPage</name>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>[Ŵíñđóŵš Ṁéššáĝíñĝ áñđ Ṁéɱóŕý Šĥíéľđ ...·ĺöñĝ·]</translation>
    </message>
    <message>
        <source>Memory Shield - If checked then Vantorel will scan your system's memory at certain intervals. If any  spyware / adware is caught using the system's memory ,  then the Vantorel will promt an alert , from which you can take action against that spyware /adware. </source>
        <translation>[Ṁéɱóŕý Šĥíéľđ - Íƒ çĥéçķéđ ţĥéñ Ṽáñţóŕéľ ŵíľľ šçáñ ýóúŕ šýšţéɱ'š ɱéɱóŕý áţ çéŕţáíñ íñţéŕṽáľš. Íƒ áñý  šƥýŵáŕé / áđŵáŕé íš çáúĝĥţ úšíñĝ ţĥé šýšţéɱ'š ɱéɱóŕý ,  ţĥéñ ţĥé Ṽáñţóŕéľ ŵíľľ ƥŕóɱţ áñ áľéŕţ , ƒŕóɱ ŵĥíçĥ ýóú çáñ ţáķé áçţíóñ áĝáíñšţ ţĥáţ šƥýŵáŕé /áđŵáŕé. ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñ]</translation>
    </message>
    <message>
        <source>Spy Installation Shield - If checked then the Vantorel will stop any of the spyware / adware  installing by itself.  Its RECOMMENED that you check this shield.</source>
        <translation>[Šƥý Íñšţáľľáţíóñ Šĥíéľđ - Íƒ çĥéçķéđ ţĥéñ ţĥé Ṽáñţóŕéľ ŵíľľ šţóƥ áñý óƒ ţĥé šƥýŵáŕé / áđŵáŕé  íñšţáľľíñĝ ƀý íţšéľƒ.  Íţš ŔÉÇÓṀṀÉÑÉĎ ţĥáţ ýóú çĥéçķ ţĥíš šĥíéľđ.·ĺöñĝ·ĺöñĝ·ĺöñ]</translation>
    </message>
    <message>
        <source>Windows Messaging Service does not affect instant messaging.Windows Messaging Service  is often used for Spam messages and popup-ads. Home users do not need this service and can uncheck it . If you work in a corporate enviroment you can enable the sheild by checking. Ask your system administrator if you need this service.</source>
        <translation>[Ŵíñđóŵš Ṁéššáĝíñĝ Šéŕṽíçé đóéš ñóţ áƒƒéçţ íñšţáñţ ɱéššáĝíñĝ.Ŵíñđóŵš Ṁéššáĝíñĝ Šéŕṽíçé  íš óƒţéñ úšéđ ƒóŕ Šƥáɱ ɱéššáĝéš áñđ ƥóƥúƥ-áđš. Ĥóɱé úšéŕš đó ñóţ ñééđ ţĥíš šéŕṽíçé áñđ çáñ úñçĥéçķ íţ . Íƒ ýóú ŵóŕķ íñ á çóŕƥóŕáţé éñṽíŕóɱéñţ ýóú çáñ éñáƀľé ţĥé šĥéíľđ ƀý çĥéçķíñĝ. Ášķ ýóúŕ šýšţéɱ áđɱíñíšţŕáţóŕ íƒ ýóú ñééđ ţĥíš šéŕṽíçé.·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·]</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>the folder is read-only</source>
        <translation>[ţĥé ƒóľđéŕ íš ŕéáđ-óñľý·ĺöñĝ·ĺö]</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>[ţĥé ƒíľé íš ŕéáđ-óñľý·ĺöñĝ·ĺ]</translation>
    </message>
    <message>
        <source>the file cannot be changed</source>
        <translation>[ţĥé ƒíľé çáññóţ ƀé çĥáñĝéđ·ĺöñĝ·ĺöñ]</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>[ţĥé đíšķ íš ƒúľľ·ĺöñĝ·ĺö]</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>[áñóţĥéŕ ƥŕóĝŕáɱ ķéƥţ íţ ľóçķéđ·ĺöñĝ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>something other than an ordinary file is in its place</source>
        <translation>[šóɱéţĥíñĝ óţĥéŕ ţĥáñ áñ óŕđíñáŕý ƒíľé íš íñ íţš ƥľáçé·ĺöñ]</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>[ţĥé ƒíľé íš ţóó ľáŕĝé·ĺöñĝ·ĺ]</translation>
    </message>
    <message>
        <source>its owner or permissions could not be kept</source>
        <translation>[íţš óŵñéŕ óŕ ƥéŕɱíššíóñš çóúľđ ñóţ ƀé ķéƥţ·ĺöñĝ·ĺ]</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>[ţĥé ƒíľé çóúľđ ñóţ ƀé ŕéáđ·ĺöñĝ·ĺöñ]</translation>
    </message>
    <message>
        <source>its text could not be changed safely</source>
        <translation>[íţš ţéẋţ çóúľđ ñóţ ƀé çĥáñĝéđ šáƒéľý·ĺöñĝ·]</translation>
    </message>
    <message>
        <source>the system refused to write them</source>
        <translation>[ţĥé šýšţéɱ ŕéƒúšéđ ţó ŵŕíţé ţĥéɱ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>%1 could not save your choices in %2: %3.</source>
        <extracomment>%1 is the product's name, %2 the file or registry key where the choices go, %3 one of the reasons (lower case, no full stop).</extracomment>
        <translation>[%1 çóúľđ ñóţ šáṽé ýóúŕ çĥóíçéš íñ %2: %3.·ĺöñĝ·ĺ]</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Monday</source>
        <extracomment>The day list's entries, Monday to Sunday, then every day, then a date picked beside it. Short: the list is narrow.</extracomment>
        <translation>[Ṁóñđáý·ĺö]</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>[Ţúéšđáý·ĺöñ]</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>[Ŵéđñéšđáý·ĺöñĝ·]</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>[Ţĥúŕšđáý·ĺöñĝ]</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>[Ƒŕíđáý·ĺö]</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>[Šáţúŕđáý·ĺöñĝ]</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>[Šúñđáý·ĺö]</translation>
    </message>
    <message>
        <source>Everday</source>
        <extracomment>The day list's entry for a scan every day.</extracomment>
        <translation>[Éṽéŕđáý·ĺöñ]</translation>
    </message>
    <message>
        <source>Dated</source>
        <extracomment>The day list's entry for a scan on one date, picked beside the list.</extracomment>
        <translation>[Ďáţéđ·ĺ]</translation>
    </message>
    <message>
        <source>Selected date is Invalid. Please select the date when you want the Vantorel should scan.</source>
        <extracomment>Shown in the wizard's message box when a dated schedule has no date.</extracomment>
        <translation>[Šéľéçţéđ đáţé íš Íñṽáľíđ. Ṕľéášé šéľéçţ ţĥé đáţé ŵĥéñ ýóú ŵáñţ ţĥé Ṽáñţóŕéľ šĥóúľđ šçáñ.·ĺöñĝ·ĺ]</translation>
    </message>
    <message>
        <source>Selected time is Invalid. Please select the time when you the Vantorel should scan.</source>
        <extracomment>Shown in the wizard's message box when a dated schedule has no time of day.</extracomment>
        <translation>[Šéľéçţéđ ţíɱé íš Íñṽáľíđ. Ṕľéášé šéľéçţ ţĥé ţíɱé ŵĥéñ ýóú ţĥé Ṽáñţóŕéľ šĥóúľđ šçáñ.·ĺöñĝ·ĺ]</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>[Ṽáñţóŕéľ Áúţó Šçáñ / Šçĥéđúľé Šéţţíñĝš ...·ĺöñĝ·ĺ]</translation>
    </message>
    <message>
        <source>Check this if you want to enable auto scan.</source>
        <translation>[Çĥéçķ ţĥíš íƒ ýóú ŵáñţ ţó éñáƀľé áúţó šçáñ.·ĺöñĝ·ĺ]</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The schedule row's first label, before the day list. Short: one line.</extracomment>
        <translation>[Ŕúñ Šçáñ óñ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>In the schedule row between the day list's "Dated" and the date. Keep it very short.</extracomment>
        <translation>[óñ]</translation>
    </message>
    <message>
        <source>dated</source>
        <extracomment>In the schedule row right after the date. Keep it very short.</extracomment>
        <translation>[đáţéđ·ĺ]</translation>
    </message>
    <message>
        <source>at</source>
        <extracomment>In the schedule row before the time of day. Keep it very short.</extracomment>
        <translation>[áţ]</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Vantorel Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>[Ṽáñţóŕéľ Šéţţíñĝš ...·ĺöñĝ·ĺ]</translation>
    </message>
    <message>
        <source>Automatic Check for updates - Its RECOMMENED that you check this option to keep Vantorel and its compontents updated all the time so that your system is protected from latest threats.</source>
        <translation>[Áúţóɱáţíç Çĥéçķ ƒóŕ úƥđáţéš - Íţš ŔÉÇÓṀṀÉÑÉĎ ţĥáţ ýóú çĥéçķ ţĥíš óƥţíóñ ţó ķééƥ Ṽáñţóŕéľ áñđ íţš çóɱƥóñţéñţš úƥđáţéđ áľľ ţĥé ţíɱé šó ţĥáţ ýóúŕ šýšţéɱ íš ƥŕóţéçţéđ ƒŕóɱ ľáţéšţ ţĥŕéáţš.·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺ]</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts - If you check this option the Vantorel and its security engines will start automatically when windows is loaded. Its RECOMMENED that you check this option.</source>
        <translation>[Šţáŕţ Ṽáñţóŕéľ ŵĥéñ ŵíñđóŵš šţáŕţš - Íƒ ýóú çĥéçķ ţĥíš óƥţíóñ ţĥé Ṽáñţóŕéľ áñđ íţš šéçúŕíţý éñĝíñéš ŵíľľ šţáŕţ áúţóɱáţíçáľľý ŵĥéñ ŵíñđóŵš íš ľóáđéđ. Íţš ŔÉÇÓṀṀÉÑÉĎ ţĥáţ ýóú çĥéçķ ţĥíš óƥţíóñ.·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺö]</translation>
    </message>
    <message>
        <source>Disable Splash Screen - If you dont want that Vantorel should not display a Splash screen when loading then check this option.</source>
        <translation>[Ďíšáƀľé Šƥľášĥ Šçŕééñ - Íƒ ýóú đóñţ ŵáñţ ţĥáţ Ṽáñţóŕéľ šĥóúľđ ñóţ đíšƥľáý á Šƥľášĥ šçŕééñ ŵĥéñ ľóáđíñĝ ţĥéñ çĥéçķ ţĥíš óƥţíóñ.·ĺöñĝ·ĺöñĝ·]</translation>
    </message>
    <message>
        <source>View News at startup - Vantorel keeps you informing about the the lastest news about the Spywares and adwares threats. Checking it will display the latest news when ever you open Vantorel.</source>
        <translation>[Ṽíéŵ Ñéŵš áţ šţáŕţúƥ - Ṽáñţóŕéľ ķééƥš ýóú íñƒóŕɱíñĝ áƀóúţ ţĥé ţĥé ľášţéšţ ñéŵš áƀóúţ ţĥé Šƥýŵáŕéš áñđ áđŵáŕéš ţĥŕéáţš. Çĥéçķíñĝ íţ ŵíľľ đíšƥľáý ţĥé ľáţéšţ ñéŵš ŵĥéñ éṽéŕ ýóú óƥéñ Ṽáñţóŕéľ.·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺ]</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Windows Programs Startup Shield  ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>[Ŵíñđóŵš Ṕŕóĝŕáɱš Šţáŕţúƥ Šĥíéľđ  ...·ĺöñĝ·]</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield - If checked then Vantorel will monitor any changes to your system's startup section ( Registry Section and Startup Folder). The Shield promts an alert if any program is added in the windows startup section. </source>
        <translation>[Ŵíñđóŵš Ṕŕóĝŕáɱ Šţáŕţúƥ Šĥíéľđ - Íƒ çĥéçķéđ ţĥéñ Ṽáñţóŕéľ ŵíľľ ɱóñíţóŕ áñý çĥáñĝéš ţó ýóúŕ šýšţéɱ'š šţáŕţúƥ šéçţíóñ ( Ŕéĝíšţŕý Šéçţíóñ áñđ Šţáŕţúƥ Ƒóľđéŕ). Ţĥé Šĥíéľđ ƥŕóɱţš áñ áľéŕţ íƒ áñý ƥŕóĝŕáɱ íš áđđéđ íñ ţĥé ŵíñđóŵš šţáŕţúƥ šéçţíóñ. ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺöñĝ·ĺ]</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>browsing the Internet or doing online banking by scanning cookie contents. </source>
        <extracomment>Line 4 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>[ƀŕóŵšíñĝ ţĥé Íñţéŕñéţ óŕ đóíñĝ óñľíñé ƀáñķíñĝ ƀý šçáññíñĝ çóóķíé çóñţéñţš. ·ĺöñĝ·]</translation>
    </message>
    <message>
        <source>/Adwares/Malware.  Vantorel is designed to protect your privacy when </source>
        <extracomment>Line 3 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>[/Áđŵáŕéš/Ṁáľŵáŕé.  Ṽáñţóŕéľ íš đéšíĝñéđ ţó ƥŕóţéçţ ýóúŕ ƥŕíṽáçý ŵĥéñ ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>Vantorel shields and check points to protect your system from Spyware </source>
        <extracomment>Line 2 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>[Ṽáñţóŕéľ šĥíéľđš áñđ çĥéçķ ƥóíñţš ţó ƥŕóţéçţ ýóúŕ šýšţéɱ ƒŕóɱ Šƥýŵáŕé ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>Welcome to the Vantorel Wizard. This wizard will help you to set the </source>
        <extracomment>Line 1 of 4 of the welcome text. The four lines are one paragraph cut into single lines that do not wrap: each goes on where the one before stops, and none may be much longer than the English.</extracomment>
        <translation>[Ŵéľçóɱé ţó ţĥé Ṽáñţóŕéľ Ŵížáŕđ. Ţĥíš ŵížáŕđ ŵíľľ ĥéľƥ ýóú ţó šéţ ţĥé ·ĺöñĝ]</translation>
    </message>
    <message>
        <source>Infected cookies are deleted immediately thus preventing any spyware infected websites from reading your personal data.  Click NEXT to begin . . .</source>
        <extracomment>The welcome text's last part, below its four single lines; wraps on two lines.</extracomment>
        <translation>[Íñƒéçţéđ çóóķíéš áŕé đéľéţéđ íɱɱéđíáţéľý ţĥúš ƥŕéṽéñţíñĝ áñý šƥýŵáŕé íñƒéçţéđ ŵéƀšíţéš ƒŕóɱ ŕéáđíñĝ ýóúŕ ƥéŕšóñáľ đáţá.  Çľíçķ ÑÉẊŢ ţó ƀéĝíñ . . .·ĺöñĝ·ĺöñĝ·ĺö]</translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>Back</source>
        <extracomment>What a screen reader calls the Back button.</extracomment>
        <translation>[Ɓáçķ·ĺ]</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>What a screen reader calls the Next button.</extracomment>
        <translation>[Ñéẋţ·ĺ]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>What a screen reader calls the Cancel button.</extracomment>
        <translation>[Çáñçéľ·ĺö]</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <extracomment>The Back button's caption; "&amp;" goes before its access letter: Alt with that letter runs the button, and no two of Back, Next and Cancel may share one. About 12 Latin letters fit.</extracomment>
        <translation>[&lt; &amp;Ɓáçķ·ĺöñ]</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <extracomment>The Next button's caption, with "&amp;" before its access letter (see Back's).</extracomment>
        <translation>[&amp;Ñéẋţ &gt;·ĺöñ]</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button's caption, with "&amp;" before its access letter (see Back's).</extracomment>
        <translation>[&amp;Çáñçéľ·ĺöñ]</translation>
    </message>
</context>
</TS>