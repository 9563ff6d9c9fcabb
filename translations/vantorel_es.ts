<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Internet Explorer Favorites Shield</source>
        <extracomment>Each check box&apos;s name is the same words as the start of its explanation on its page.</extracomment>
        <translation>Escudo de favoritos de Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield</source>
        <translation>Escudo de cookies de rastreo de Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield</source>
        <translation>Escudo antisecuestro de Internet Explorer</translation>
    </message>
    <message>
        <source>Memory Shield</source>
        <translation>Escudo de memoria</translation>
    </message>
    <message>
        <source>Spy Installation Shield</source>
        <translation>Escudo contra la instalación de spyware</translation>
    </message>
    <message>
        <source>Windows Messaging Service</source>
        <translation>Windows Messaging Service</translation>
    </message>
    <message>
        <source>Host File Shield</source>
        <translation>Escudo del archivo hosts</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield</source>
        <translation>Escudo de inicio de programas de Windows</translation>
    </message>
    <message>
        <source>Automatic Check for updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts</source>
        <translation>Iniciar Vantorel con Windows</translation>
    </message>
    <message>
        <source>Disable Splash Screen</source>
        <translation>Desactivar la pantalla de bienvenida</translation>
    </message>
    <message>
        <source>View News at startup</source>
        <translation>Ver noticias al iniciar</translation>
    </message>
    <message>
        <source>Enable auto scan</source>
        <translation>Activar el análisis automático</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The day list&apos;s name: the same words as the label before it on the schedule page.</extracomment>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Vantorel banner</source>
        <extracomment>The banner picture at the top of the wizard, as a screen reader names it.</extracomment>
        <translation>Banner de Vantorel</translation>
    </message>
    <message>
        <source>Vantorel emblem</source>
        <extracomment>The product&apos;s emblem at the right of the strip below the banner.</extracomment>
        <translation>Emblema de Vantorel</translation>
    </message>
</context>
<context>
    <name>ApplicationStart</name>
    <message>
        <source>no display was found.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when the wizard is started with no desktop to show its window on (over SSH, say).</extracomment>
        <translation>no se ha encontrado ninguna pantalla.</translation>
    </message>
    <message>
        <source>the display platform could not be started.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when Qt&apos;s display platform (X11, Wayland) is missing or fails to start.</extracomment>
        <translation>no se ha podido iniciar la plataforma de visualización.</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Date set</source>
        <extracomment>What a screen reader calls the small check box in the date field: ticked, the field holds a date.</extracomment>
        <translation>Fecha establecida</translation>
    </message>
    <message>
        <source>Time set</source>
        <extracomment>What a screen reader calls the small check box in the time field: ticked, the field holds a time.</extracomment>
        <translation>Hora establecida</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>What a screen reader calls the button that opens the calendar beside the date field.</extracomment>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>What a screen reader says of a date or time field that holds no value.</extracomment>
        <translation>sin establecer</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <source>Vantorel Wizard completed ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Asistente de Vantorel completado ...</translation>
    </message>
    <message>
        <source>Congratulations! Vantorel wizard had been completed sucesssfully. Press Next to close the wizard Screen and start Vantorel.</source>
        <translation>¡Enhorabuena! El asistente de Vantorel ha finalizado correctamente. Haga clic en Siguiente para cerrar el asistente e iniciar Vantorel.</translation>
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
        <translation>Asistente de Vantorel</translation>
    </message>
</context>
<context>
    <name>HintLine</name>
    <message>
        <source>Complete Internet Explorer Shield ...</source>
        <translation>Escudo completo de Internet Explorer ...</translation>
    </message>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <translation>Escudo de Windows Messaging y de memoria ...</translation>
    </message>
    <message>
        <source>Host File Shield and Common AD Shield ...</source>
        <translation>Escudo del archivo hosts y escudo antipublicidad ...</translation>
    </message>
    <message>
        <source>Windows Programs Startup Shield ...</source>
        <translation>Escudo de inicio de programas de Windows ...</translation>
    </message>
    <message>
        <source>Vantorel Settings ...</source>
        <translation>Configuración de Vantorel ...</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <translation>Análisis automático / programación de Vantorel ...</translation>
    </message>
    <message>
        <source>Click On NEXT to begin the Wizard ...</source>
        <translation>Haga clic en SIGUIENTE para comenzar el asistente ...</translation>
    </message>
</context>
<context>
    <name>HostFilePage</name>
    <message>
        <source>Host File Shield - If checked then Vantorel will monitor any changes to your system&apos;s Host file and If it has been changed then the Vantorel will prompt an alert to confirm the change.</source>
        <extracomment>First paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>Escudo del archivo hosts - Si está marcado, Vantorel vigila cualquier cambio en el archivo hosts de su sistema. Si el archivo cambia, Vantorel muestra una alerta para que confirme el cambio.</translation>
    </message>
    <message>
        <source>What is Host File -</source>
        <extracomment>A heading line of its own between the two paragraphs of the host file page.</extracomment>
        <translation>¿Qué es el archivo hosts?</translation>
    </message>
    <message>
        <source>The host file contains the IP-address for a Domain name. Host file is used for redirection for web sites. This file is loaded into memory (cache) at startup, then Windows checks the Hosts file before it queries any DNS servers, which enables it to override addresses in the DNS. This prevents access to the listed sites by redirecting any connection attempts back to the local machine. Another feature of the HOSTS file is its ability to block other applications from connecting to the Internet, providing the entry exists .</source>
        <extracomment>Last paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>El archivo hosts asigna direcciones IP a nombres de dominio y sirve para redirigir sitios web. Windows lo carga en memoria (caché) al iniciarse y lo consulta antes de preguntar a un servidor DNS, por lo que puede sustituir direcciones del DNS. Así se bloquea el acceso a los sitios de la lista, devolviendo cualquier intento de conexión al propio equipo. El archivo hosts también puede impedir que otros programas se conecten a Internet, si existe una entrada para ellos.</translation>
    </message>
    <message>
        <source>Windows Host File Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Escudo del archivo hosts de Windows ...</translation>
    </message>
</context>
<context>
    <name>InternetExplorerPage</name>
    <message>
        <source>Internet Explorer Shields ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Escudos de Internet Explorer ...</translation>
    </message>
    <message>
        <source>Internet Explorer Favorites Shield - If checked then the Vantorel will keep track of your system&apos;s Internet Favorites. If any New Internet Shortcut is added in your system&apos;s Internet Favorites the Vantorel will promt an alert to confirm the change,  you can then take action against the Shortcut added. Its RECOMMENDED that you check this Shield.</source>
        <translation>Escudo de favoritos de Internet Explorer - Si está marcado, Vantorel vigila los favoritos de Internet de su sistema. Si se añade un nuevo acceso directo de Internet, Vantorel muestra una alerta para que confirme el cambio; después puede actuar contra ese acceso directo. Se RECOMIENDA marcar este escudo.</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield - If checked then the Vantorel will scan the contents of the cookies after some intervals. If any cookie infected with spyware/adware is found it would be deleted immediatly. If you do online banking or online purchasing which invloves your credit card information then its RECOMMENDED  that you check this Shield.</source>
        <translation>Escudo de cookies de rastreo de Internet Explorer - Si está marcado, Vantorel analiza periódicamente el contenido de las cookies. Cualquier cookie infectada con spyware/adware se elimina de inmediato. Si usa la banca en línea o compra en línea con su tarjeta de crédito, se RECOMIENDA marcar este escudo.</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield  - This Shield includes many sub Shields such as Homepage Hijack Shield , Search Assistant Shield , Customise search Shield, Local page Shield and many more. If your computer is connected to internet all the time then its RECOMMENDED you should check this Shield.</source>
        <translation>Escudo antisecuestro de Internet Explorer - Este escudo incluye muchos otros: antisecuestro de la página de inicio, asistente de búsqueda, búsqueda personalizada, página local, etc. Si su equipo está siempre conectado a Internet, se RECOMIENDA marcar este escudo.</translation>
    </message>
</context>
<context>
    <name>MessagingPage</name>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Escudo de Windows Messaging y memoria ...</translation>
    </message>
    <message>
        <source>Memory Shield - If checked then Vantorel will scan your system&apos;s memory at certain intervals. If any  spyware / adware is caught using the system&apos;s memory ,  then the Vantorel will promt an alert , from which you can take action against that spyware /adware. </source>
        <translation>Escudo de memoria - Si está marcado, Vantorel analiza periódicamente la memoria de su sistema. Si detecta spyware/adware en ella, Vantorel muestra una alerta desde la que puede actuar contra él.</translation>
    </message>
    <message>
        <source>Spy Installation Shield - If checked then the Vantorel will stop any of the spyware / adware  installing by itself.  Its RECOMMENED that you check this shield.</source>
        <translation>Escudo contra la instalación de spyware - Si está marcado, Vantorel impide que cualquier spyware/adware se instale por sí solo. Se RECOMIENDA marcar este escudo.</translation>
    </message>
    <message>
        <source>Windows Messaging Service does not affect instant messaging.Windows Messaging Service  is often used for Spam messages and popup-ads. Home users do not need this service and can uncheck it . If you work in a corporate enviroment you can enable the sheild by checking. Ask your system administrator if you need this service.</source>
        <translation>Windows Messaging Service no tiene nada que ver con la mensajería instantánea; se usa a menudo para enviar spam y ventanas emergentes de publicidad. Los usuarios domésticos no necesitan este servicio y pueden desmarcarlo. En una red de empresa puede activar el escudo marcándolo. Pregunte a su administrador de sistemas si necesita este servicio.</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>the folder is read-only</source>
        <translation>la carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the file cannot be changed</source>
        <translation>el archivo no se puede modificar</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>otro programa lo mantenía bloqueado</translation>
    </message>
    <message>
        <source>something other than an ordinary file is in its place</source>
        <translation>en su lugar hay algo que no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>its owner or permissions could not be kept</source>
        <translation>no se pudieron conservar su propietario o sus permisos</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>no se pudo leer el archivo</translation>
    </message>
    <message>
        <source>its text could not be changed safely</source>
        <translation>no se pudo modificar su texto de forma segura</translation>
    </message>
    <message>
        <source>the system refused to write them</source>
        <translation>el sistema rechazó la escritura</translation>
    </message>
    <message>
        <source>%1 could not save your choices in %2: %3.</source>
        <extracomment>%1 is the product&apos;s name, %2 the file or registry key where the choices go, %3 one of the reasons (lower case, no full stop).</extracomment>
        <translation>%1 no pudo guardar sus opciones en %2: %3.</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Monday</source>
        <extracomment>The day list&apos;s entries, Monday to Sunday, then every day, then a date picked beside it. Short: the list is narrow.</extracomment>
        <translation>los lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>los martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>los miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>los jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>los viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>los sábados</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>los domingos</translation>
    </message>
    <message>
        <source>Everday</source>
        <extracomment>The day list&apos;s entry for a scan every day.</extracomment>
        <translation>cada día</translation>
    </message>
    <message>
        <source>Dated</source>
        <extracomment>The day list&apos;s entry for a scan on one date, picked beside the list.</extracomment>
        <translation>en una fecha</translation>
    </message>
    <message>
        <source>Selected date is Invalid. Please select the date when you want the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no date.</extracomment>
        <translation>La fecha seleccionada no es válida. Seleccione la fecha en la que Vantorel debe realizar el análisis.</translation>
    </message>
    <message>
        <source>Selected time is Invalid. Please select the time when you the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no time of day.</extracomment>
        <translation>La hora seleccionada no es válida. Seleccione la hora a la que Vantorel debe realizar el análisis.</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Análisis programados de Vantorel ...</translation>
    </message>
    <message>
        <source>Check this if you want to enable auto scan.</source>
        <translation>Márquelo para activar el análisis automático.</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The schedule row&apos;s first label, before the day list. Short: one line.</extracomment>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>In the schedule row between the day list&apos;s &quot;Dated&quot; and the date. Keep it very short.</extracomment>
        <translation>el</translation>
    </message>
    <message>
        <source>dated</source>
        <extracomment>In the schedule row right after the date. Keep it very short.</extracomment>
        <translation>fecha</translation>
    </message>
    <message>
        <source>at</source>
        <extracomment>In the schedule row before the time of day. Keep it very short.</extracomment>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Vantorel Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Configuración de Vantorel ...</translation>
    </message>
    <message>
        <source>Automatic Check for updates - Its RECOMMENED that you check this option to keep Vantorel and its compontents updated all the time so that your system is protected from latest threats.</source>
        <translation>Buscar actualizaciones automáticamente - RECOMENDADO: Vantorel y sus componentes estarán siempre actualizados y protegerán su sistema de las amenazas más recientes.</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts - If you check this option the Vantorel and its security engines will start automatically when windows is loaded. Its RECOMMENED that you check this option.</source>
        <translation>Iniciar Vantorel con Windows - Si marca esta opción, Vantorel y sus motores de seguridad se iniciarán automáticamente con Windows. Se RECOMIENDA marcar esta opción.</translation>
    </message>
    <message>
        <source>Disable Splash Screen - If you dont want that Vantorel should not display a Splash screen when loading then check this option.</source>
        <translation>Desactivar la pantalla de bienvenida - Marque esta opción si no desea que Vantorel muestre una pantalla de bienvenida al cargarse.</translation>
    </message>
    <message>
        <source>View News at startup - Vantorel keeps you informing about the the lastest news about the Spywares and adwares threats. Checking it will display the latest news when ever you open Vantorel.</source>
        <translation>Ver noticias al iniciar - Vantorel le mantiene informado de las últimas amenazas de spyware y adware. Si marca esta opción, verá las últimas noticias cada vez que abra Vantorel.</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Windows Programs Startup Shield  ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Escudo de inicio de Windows ...</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield - If checked then Vantorel will monitor any changes to your system&apos;s startup section ( Registry Section and Startup Folder). The Shield promts an alert if any program is added in the windows startup section. </source>
        <translation>Escudo de inicio de programas de Windows - Si está marcado, Vantorel vigila cualquier cambio en la sección de inicio de su sistema (Registro y carpeta Inicio). El escudo muestra una alerta si se añade algún programa al inicio de Windows.</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>browsing the Internet or doing online banking by scanning cookie contents. </source>
        <extracomment>Line 4 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>navegar por Internet o usar la banca en línea, analizando las cookies.</translation>
    </message>
    <message>
        <source>/Adwares/Malware.  Vantorel is designed to protect your privacy when </source>
        <extracomment>Line 3 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>de spyware, adware y malware. Vantorel protege su privacidad al</translation>
    </message>
    <message>
        <source>Vantorel shields and check points to protect your system from Spyware </source>
        <extracomment>Line 2 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>configurar los escudos y puntos de control que protegen su sistema</translation>
    </message>
    <message>
        <source>Welcome to the Vantorel Wizard. This wizard will help you to set the </source>
        <extracomment>Line 1 of 4 of the welcome text. The four lines are one paragraph cut into single lines that do not wrap: each goes on where the one before stops, and none may be much longer than the English.</extracomment>
        <translation>Bienvenido al asistente de Vantorel. Este asistente le ayudará a</translation>
    </message>
    <message>
        <source>Infected cookies are deleted immediately thus preventing any spyware infected websites from reading your personal data.  Click NEXT to begin . . .</source>
        <extracomment>The welcome text&apos;s last part, below its four single lines; wraps on two lines.</extracomment>
        <translation>Las cookies infectadas se eliminan de inmediato y ningún sitio infectado puede leer sus datos personales. Haga clic en SIGUIENTE para comenzar . . .</translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>Back</source>
        <extracomment>What a screen reader calls the Back button.</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>What a screen reader calls the Next button.</extracomment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>What a screen reader calls the Cancel button.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <extracomment>The Back button&apos;s caption; &quot;&amp;&quot; goes before its access letter: Alt with that letter runs the button, and no two of Back, Next and Cancel may share one. About 12 Latin letters fit.</extracomment>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <extracomment>The Next button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
</TS>
