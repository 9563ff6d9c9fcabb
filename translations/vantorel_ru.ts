<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Internet Explorer Favorites Shield</source>
        <extracomment>Each check box&apos;s name is the same words as the start of its explanation on its page.</extracomment>
        <translation>Защита Избранного Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield</source>
        <translation>Защита от отслеживающих cookie в Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield</source>
        <translation>Защита Internet Explorer от перехвата</translation>
    </message>
    <message>
        <source>Memory Shield</source>
        <translation>Защита памяти</translation>
    </message>
    <message>
        <source>Spy Installation Shield</source>
        <translation>Защита от установки шпионских программ</translation>
    </message>
    <message>
        <source>Windows Messaging Service</source>
        <translation>Windows Messaging Service</translation>
    </message>
    <message>
        <source>Host File Shield</source>
        <translation>Защита файла hosts</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield</source>
        <translation>Защита автозагрузки Windows</translation>
    </message>
    <message>
        <source>Automatic Check for updates</source>
        <translation>Автоматическая проверка обновлений</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts</source>
        <translation>Запускать Vantorel вместе с Windows</translation>
    </message>
    <message>
        <source>Disable Splash Screen</source>
        <translation>Отключить заставку</translation>
    </message>
    <message>
        <source>View News at startup</source>
        <translation>Показывать новости при запуске</translation>
    </message>
    <message>
        <source>Enable auto scan</source>
        <translation>Включить автоматическое сканирование</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The day list&apos;s name: the same words as the label before it on the schedule page.</extracomment>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>Vantorel banner</source>
        <extracomment>The banner picture at the top of the wizard, as a screen reader names it.</extracomment>
        <translation>Баннер Vantorel</translation>
    </message>
    <message>
        <source>Vantorel emblem</source>
        <extracomment>The product&apos;s emblem at the right of the strip below the banner.</extracomment>
        <translation>Эмблема Vantorel</translation>
    </message>
</context>
<context>
    <name>ApplicationStart</name>
    <message>
        <source>no display was found.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when the wizard is started with no desktop to show its window on (over SSH, say).</extracomment>
        <translation>дисплей не найден.</translation>
    </message>
    <message>
        <source>the display platform could not be started.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when Qt&apos;s display platform (X11, Wayland) is missing or fails to start.</extracomment>
        <translation>не удалось запустить платформу дисплея.</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Date set</source>
        <extracomment>What a screen reader calls the small check box in the date field: ticked, the field holds a date.</extracomment>
        <translation>Дата задана</translation>
    </message>
    <message>
        <source>Time set</source>
        <extracomment>What a screen reader calls the small check box in the time field: ticked, the field holds a time.</extracomment>
        <translation>Время задано</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>What a screen reader calls the button that opens the calendar beside the date field.</extracomment>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>What a screen reader says of a date or time field that holds no value.</extracomment>
        <translation>не задано</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <source>Vantorel Wizard completed ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Работа мастера Vantorel завершена ...</translation>
    </message>
    <message>
        <source>Congratulations! Vantorel wizard had been completed sucesssfully. Press Next to close the wizard Screen and start Vantorel.</source>
        <translation>Поздравляем! Мастер Vantorel успешно завершил работу. Нажмите Далее, чтобы закрыть мастер и запустить Vantorel.</translation>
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
        <translation>Мастер Vantorel</translation>
    </message>
</context>
<context>
    <name>HintLine</name>
    <message>
        <source>Complete Internet Explorer Shield ...</source>
        <translation>Полная защита Internet Explorer ...</translation>
    </message>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <translation>Защита Windows Messaging и памяти ...</translation>
    </message>
    <message>
        <source>Host File Shield and Common AD Shield ...</source>
        <translation>Защита файла hosts и защита от рекламы ...</translation>
    </message>
    <message>
        <source>Windows Programs Startup Shield ...</source>
        <translation>Защита автозагрузки Windows ...</translation>
    </message>
    <message>
        <source>Vantorel Settings ...</source>
        <translation>Настройки Vantorel ...</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <translation>Автоматическое сканирование / расписание ...</translation>
    </message>
    <message>
        <source>Click On NEXT to begin the Wizard ...</source>
        <translation>Нажмите ДАЛЕЕ, чтобы начать работу мастера ...</translation>
    </message>
</context>
<context>
    <name>HostFilePage</name>
    <message>
        <source>Host File Shield - If checked then Vantorel will monitor any changes to your system&apos;s Host file and If it has been changed then the Vantorel will prompt an alert to confirm the change.</source>
        <extracomment>First paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>Защита файла hosts - Если флажок установлен, Vantorel следит за изменениями файла hosts в системе. При его изменении Vantorel выводит предупреждение, в котором вы подтверждаете изменение.</translation>
    </message>
    <message>
        <source>What is Host File -</source>
        <extracomment>A heading line of its own between the two paragraphs of the host file page.</extracomment>
        <translation>Что такое файл hosts?</translation>
    </message>
    <message>
        <source>The host file contains the IP-address for a Domain name. Host file is used for redirection for web sites. This file is loaded into memory (cache) at startup, then Windows checks the Hosts file before it queries any DNS servers, which enables it to override addresses in the DNS. This prevents access to the listed sites by redirecting any connection attempts back to the local machine. Another feature of the HOSTS file is its ability to block other applications from connecting to the Internet, providing the entry exists .</source>
        <extracomment>Last paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>Файл hosts сопоставляет доменным именам IP-адреса и служит для перенаправления веб-сайтов. Windows загружает его в память (кэш) при запуске и читает до обращения к DNS-серверу, поэтому он может переопределять адреса из DNS. Так можно закрыть доступ к указанным в нём сайтам, возвращая любую попытку подключения на локальный компьютер. Кроме того, файл hosts может не давать другим программам подключаться к Интернету, если для них есть запись.</translation>
    </message>
    <message>
        <source>Windows Host File Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Защита файла hosts Windows ...</translation>
    </message>
</context>
<context>
    <name>InternetExplorerPage</name>
    <message>
        <source>Internet Explorer Shields ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Защита Internet Explorer ...</translation>
    </message>
    <message>
        <source>Internet Explorer Favorites Shield - If checked then the Vantorel will keep track of your system&apos;s Internet Favorites. If any New Internet Shortcut is added in your system&apos;s Internet Favorites the Vantorel will promt an alert to confirm the change,  you can then take action against the Shortcut added. Its RECOMMENDED that you check this Shield.</source>
        <translation>Защита Избранного Internet Explorer - Если флажок установлен, Vantorel следит за Избранным в системе. Если в Избранное добавляется новый интернет-ярлык, Vantorel выводит предупреждение для подтверждения изменения, после чего можно принять меры против этого ярлыка. РЕКОМЕНДУЕТСЯ включить эту защиту.</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield - If checked then the Vantorel will scan the contents of the cookies after some intervals. If any cookie infected with spyware/adware is found it would be deleted immediatly. If you do online banking or online purchasing which invloves your credit card information then its RECOMMENDED  that you check this Shield.</source>
        <translation>Защита от отслеживающих cookie в Internet Explorer - Если флажок установлен, Vantorel периодически сканирует содержимое файлов cookie. Cookie, заражённый шпионской или рекламной программой, сразу удаляется. Если вы пользуетесь интернет-банком или платите картой в Интернете, РЕКОМЕНДУЕТСЯ включить эту защиту.</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield  - This Shield includes many sub Shields such as Homepage Hijack Shield , Search Assistant Shield , Customise search Shield, Local page Shield and many more. If your computer is connected to internet all the time then its RECOMMENDED you should check this Shield.</source>
        <translation>Защита Internet Explorer от перехвата - Включает много вложенных видов защиты, например защиту домашней страницы от перехвата, защиту помощника поиска, настройки поиска и локальной страницы. Если компьютер постоянно подключён к Интернету, РЕКОМЕНДУЕТСЯ включить эту защиту.</translation>
    </message>
</context>
<context>
    <name>MessagingPage</name>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Защита Windows Messaging и памяти ...</translation>
    </message>
    <message>
        <source>Memory Shield - If checked then Vantorel will scan your system&apos;s memory at certain intervals. If any  spyware / adware is caught using the system&apos;s memory ,  then the Vantorel will promt an alert , from which you can take action against that spyware /adware. </source>
        <translation>Защита памяти - Если флажок установлен, Vantorel периодически сканирует память системы. Если в памяти обнаружена шпионская или рекламная программа, Vantorel выводит предупреждение, из которого можно принять меры против неё.</translation>
    </message>
    <message>
        <source>Spy Installation Shield - If checked then the Vantorel will stop any of the spyware / adware  installing by itself.  Its RECOMMENED that you check this shield.</source>
        <translation>Защита от установки шпионских программ - Если флажок установлен, Vantorel не даёт шпионскому и рекламному ПО установиться. РЕКОМЕНДУЕТСЯ включить эту защиту.</translation>
    </message>
    <message>
        <source>Windows Messaging Service does not affect instant messaging.Windows Messaging Service  is often used for Spam messages and popup-ads. Home users do not need this service and can uncheck it . If you work in a corporate enviroment you can enable the sheild by checking. Ask your system administrator if you need this service.</source>
        <translation>Служба Windows Messaging Service не связана с программами мгновенного обмена сообщениями; её часто используют для спама и всплывающей рекламы. Домашним пользователям она не нужна, и флажок можно снять. В корпоративной сети защиту можно включить, установив флажок. Спросите системного администратора, нужна ли вам эта служба.</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>the folder is read-only</source>
        <translation>папка доступна только для чтения</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
    <message>
        <source>the file cannot be changed</source>
        <translation>файл нельзя изменить</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>файл заблокирован другой программой</translation>
    </message>
    <message>
        <source>something other than an ordinary file is in its place</source>
        <translation>на его месте находится не обычный файл</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл слишком велик</translation>
    </message>
    <message>
        <source>its owner or permissions could not be kept</source>
        <translation>не удалось сохранить владельца или права доступа</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>не удалось прочитать файл</translation>
    </message>
    <message>
        <source>its text could not be changed safely</source>
        <translation>не удалось безопасно изменить текст файла</translation>
    </message>
    <message>
        <source>the system refused to write them</source>
        <translation>система отказала в записи</translation>
    </message>
    <message>
        <source>%1 could not save your choices in %2: %3.</source>
        <extracomment>%1 is the product&apos;s name, %2 the file or registry key where the choices go, %3 one of the reasons (lower case, no full stop).</extracomment>
        <translation>Программе %1 не удалось сохранить ваши настройки в %2: %3.</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Monday</source>
        <extracomment>The day list&apos;s entries, Monday to Sunday, then every day, then a date picked beside it. Short: the list is narrow.</extracomment>
        <translation>в понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>во вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>в среду</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>в четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>в пятницу</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>в субботу</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>в воскресенье</translation>
    </message>
    <message>
        <source>Everday</source>
        <extracomment>The day list&apos;s entry for a scan every day.</extracomment>
        <translation>ежедневно</translation>
    </message>
    <message>
        <source>Dated</source>
        <extracomment>The day list&apos;s entry for a scan on one date, picked beside the list.</extracomment>
        <translation>однократно</translation>
    </message>
    <message>
        <source>Selected date is Invalid. Please select the date when you want the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no date.</extracomment>
        <translation>Выбранная дата недопустима. Выберите дату, в которую Vantorel должен выполнить сканирование.</translation>
    </message>
    <message>
        <source>Selected time is Invalid. Please select the time when you the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no time of day.</extracomment>
        <translation>Выбранное время недопустимо. Выберите время, в которое Vantorel должен выполнить сканирование.</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Автоматическое сканирование / расписание ...</translation>
    </message>
    <message>
        <source>Check this if you want to enable auto scan.</source>
        <translation>Установите флажок, чтобы включить автоматическое сканирование.</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The schedule row&apos;s first label, before the day list. Short: one line.</extracomment>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>In the schedule row between the day list&apos;s &quot;Dated&quot; and the date. Keep it very short.</extracomment>
        <translation>на</translation>
    </message>
    <message>
        <source>dated</source>
        <extracomment>In the schedule row right after the date. Keep it very short.</extracomment>
        <translation>дата</translation>
    </message>
    <message>
        <source>at</source>
        <extracomment>In the schedule row before the time of day. Keep it very short.</extracomment>
        <translation>в</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Vantorel Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Настройки Vantorel ...</translation>
    </message>
    <message>
        <source>Automatic Check for updates - Its RECOMMENED that you check this option to keep Vantorel and its compontents updated all the time so that your system is protected from latest threats.</source>
        <translation>Автоматическая проверка обновлений - РЕКОМЕНДУЕТСЯ: Vantorel и его компоненты всегда будут актуальны, а система будет защищена от новейших угроз.</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts - If you check this option the Vantorel and its security engines will start automatically when windows is loaded. Its RECOMMENED that you check this option.</source>
        <translation>Запускать Vantorel вместе с Windows - Если включить этот параметр, Vantorel и его модули защиты будут запускаться автоматически при загрузке Windows. РЕКОМЕНДУЕТСЯ включить этот параметр.</translation>
    </message>
    <message>
        <source>Disable Splash Screen - If you dont want that Vantorel should not display a Splash screen when loading then check this option.</source>
        <translation>Отключить заставку - Включите этот параметр, если Vantorel не должен показывать заставку при загрузке.</translation>
    </message>
    <message>
        <source>View News at startup - Vantorel keeps you informing about the the lastest news about the Spywares and adwares threats. Checking it will display the latest news when ever you open Vantorel.</source>
        <translation>Показывать новости при запуске - Vantorel сообщает о последних угрозах со стороны шпионских и рекламных программ. Если параметр включён, последние новости показываются при каждом открытии Vantorel.</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Windows Programs Startup Shield  ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Защита автозагрузки Windows ...</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield - If checked then Vantorel will monitor any changes to your system&apos;s startup section ( Registry Section and Startup Folder). The Shield promts an alert if any program is added in the windows startup section. </source>
        <translation>Защита автозагрузки Windows - Если флажок установлен, Vantorel следит за всеми изменениями автозагрузки системы (реестр и папка «Автозагрузка»). Защита выводит предупреждение, если в автозагрузку Windows добавляется программа.</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>browsing the Internet or doing online banking by scanning cookie contents. </source>
        <extracomment>Line 4 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>в Интернете и при работе с онлайн-банком, сканируя файлы cookie.</translation>
    </message>
    <message>
        <source>/Adwares/Malware.  Vantorel is designed to protect your privacy when </source>
        <extracomment>Line 3 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>и вредоносных программ. Vantorel защищает вашу приватность</translation>
    </message>
    <message>
        <source>Vantorel shields and check points to protect your system from Spyware </source>
        <extracomment>Line 2 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>контрольные точки, оберегающие систему от шпионских, рекламных</translation>
    </message>
    <message>
        <source>Welcome to the Vantorel Wizard. This wizard will help you to set the </source>
        <extracomment>Line 1 of 4 of the welcome text. The four lines are one paragraph cut into single lines that do not wrap: each goes on where the one before stops, and none may be much longer than the English.</extracomment>
        <translation>Добро пожаловать в мастер Vantorel. Он поможет настроить защиту и</translation>
    </message>
    <message>
        <source>Infected cookies are deleted immediately thus preventing any spyware infected websites from reading your personal data.  Click NEXT to begin . . .</source>
        <extracomment>The welcome text&apos;s last part, below its four single lines; wraps on two lines.</extracomment>
        <translation>Заражённые файлы cookie сразу удаляются, и шпионские сайты не прочтут ваши личные данные. Нажмите ДАЛЕЕ, чтобы начать . . .</translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>Back</source>
        <extracomment>What a screen reader calls the Back button.</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>What a screen reader calls the Next button.</extracomment>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>What a screen reader calls the Cancel button.</extracomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <extracomment>The Back button&apos;s caption; &quot;&amp;&quot; goes before its access letter: Alt with that letter runs the button, and no two of Back, Next and Cancel may share one. About 12 Latin letters fit.</extracomment>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <extracomment>The Next button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>&amp;Далее &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>&amp;Отмена</translation>
    </message>
</context>
</TS>
