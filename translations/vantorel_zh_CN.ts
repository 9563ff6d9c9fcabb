<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Internet Explorer Favorites Shield</source>
        <extracomment>Each check box&apos;s name is the same words as the start of its explanation on its page.</extracomment>
        <translation>Internet Explorer 收藏夹防护</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield</source>
        <translation>Internet Explorer 跟踪 Cookie 防护</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield</source>
        <translation>Internet Explorer 劫持防护</translation>
    </message>
    <message>
        <source>Memory Shield</source>
        <translation>内存防护</translation>
    </message>
    <message>
        <source>Spy Installation Shield</source>
        <translation>间谍软件安装防护</translation>
    </message>
    <message>
        <source>Windows Messaging Service</source>
        <translation>Windows Messaging Service</translation>
    </message>
    <message>
        <source>Host File Shield</source>
        <translation>hosts 文件防护</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield</source>
        <translation>Windows 程序启动防护</translation>
    </message>
    <message>
        <source>Automatic Check for updates</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts</source>
        <translation>随 Windows 启动 Vantorel</translation>
    </message>
    <message>
        <source>Disable Splash Screen</source>
        <translation>禁用启动画面</translation>
    </message>
    <message>
        <source>View News at startup</source>
        <translation>启动时显示新闻</translation>
    </message>
    <message>
        <source>Enable auto scan</source>
        <translation>启用自动扫描</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The day list&apos;s name: the same words as the label before it on the schedule page.</extracomment>
        <translation>扫描时间</translation>
    </message>
    <message>
        <source>Vantorel banner</source>
        <extracomment>The banner picture at the top of the wizard, as a screen reader names it.</extracomment>
        <translation>Vantorel 横幅</translation>
    </message>
    <message>
        <source>Vantorel emblem</source>
        <extracomment>The product&apos;s emblem at the right of the strip below the banner.</extracomment>
        <translation>Vantorel 标志</translation>
    </message>
</context>
<context>
    <name>ApplicationStart</name>
    <message>
        <source>no display was found.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when the wizard is started with no desktop to show its window on (over SSH, say).</extracomment>
        <translation>未找到显示器。</translation>
    </message>
    <message>
        <source>the display platform could not be started.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when Qt&apos;s display platform (X11, Wayland) is missing or fails to start.</extracomment>
        <translation>无法启动显示平台。</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Date set</source>
        <extracomment>What a screen reader calls the small check box in the date field: ticked, the field holds a date.</extracomment>
        <translation>已设置日期</translation>
    </message>
    <message>
        <source>Time set</source>
        <extracomment>What a screen reader calls the small check box in the time field: ticked, the field holds a time.</extracomment>
        <translation>已设置时间</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>What a screen reader calls the button that opens the calendar beside the date field.</extracomment>
        <translation>日历</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>What a screen reader says of a date or time field that holds no value.</extracomment>
        <translation>未设置</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <source>Vantorel Wizard completed ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Vantorel 向导已完成 ...</translation>
    </message>
    <message>
        <source>Congratulations! Vantorel wizard had been completed sucesssfully. Press Next to close the wizard Screen and start Vantorel.</source>
        <translation>恭喜！Vantorel 向导已成功完成。单击“下一步”关闭向导并启动 Vantorel。</translation>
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
        <translation>Vantorel 向导</translation>
    </message>
</context>
<context>
    <name>HintLine</name>
    <message>
        <source>Complete Internet Explorer Shield ...</source>
        <translation>Internet Explorer 全面防护 ...</translation>
    </message>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <translation>Windows Messaging 与内存防护 ...</translation>
    </message>
    <message>
        <source>Host File Shield and Common AD Shield ...</source>
        <translation>hosts 文件防护与常见广告防护 ...</translation>
    </message>
    <message>
        <source>Windows Programs Startup Shield ...</source>
        <translation>Windows 程序启动防护 ...</translation>
    </message>
    <message>
        <source>Vantorel Settings ...</source>
        <translation>Vantorel 设置 ...</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <translation>Vantorel 自动扫描 / 计划设置 ...</translation>
    </message>
    <message>
        <source>Click On NEXT to begin the Wizard ...</source>
        <translation>单击“下一步”开始向导 ...</translation>
    </message>
</context>
<context>
    <name>HostFilePage</name>
    <message>
        <source>Host File Shield - If checked then Vantorel will monitor any changes to your system&apos;s Host file and If it has been changed then the Vantorel will prompt an alert to confirm the change.</source>
        <extracomment>First paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>hosts 文件防护 - 选中后，Vantorel 将监视系统 hosts 文件的所有更改；如果该文件被更改，Vantorel 会弹出警报，请您确认更改。</translation>
    </message>
    <message>
        <source>What is Host File -</source>
        <extracomment>A heading line of its own between the two paragraphs of the host file page.</extracomment>
        <translation>什么是 hosts 文件？</translation>
    </message>
    <message>
        <source>The host file contains the IP-address for a Domain name. Host file is used for redirection for web sites. This file is loaded into memory (cache) at startup, then Windows checks the Hosts file before it queries any DNS servers, which enables it to override addresses in the DNS. This prevents access to the listed sites by redirecting any connection attempts back to the local machine. Another feature of the HOSTS file is its ability to block other applications from connecting to the Internet, providing the entry exists .</source>
        <extracomment>Last paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>hosts 文件包含域名对应的 IP 地址，用于网站重定向。系统启动时会将此文件载入内存（缓存），之后 Windows 在查询任何 DNS 服务器之前先检查 hosts 文件，因此它可以覆盖 DNS 中的地址。这样，访问所列网站的所有连接都会被重定向回本机，从而阻止访问这些网站。hosts 文件的另一个作用是：只要存在相应条目，就能阻止其他程序连接到 Internet。</translation>
    </message>
    <message>
        <source>Windows Host File Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Windows hosts 文件防护 ...</translation>
    </message>
</context>
<context>
    <name>InternetExplorerPage</name>
    <message>
        <source>Internet Explorer Shields ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Internet Explorer 防护 ...</translation>
    </message>
    <message>
        <source>Internet Explorer Favorites Shield - If checked then the Vantorel will keep track of your system&apos;s Internet Favorites. If any New Internet Shortcut is added in your system&apos;s Internet Favorites the Vantorel will promt an alert to confirm the change,  you can then take action against the Shortcut added. Its RECOMMENDED that you check this Shield.</source>
        <translation>Internet Explorer 收藏夹防护 - 选中后，Vantorel 将监视系统的 Internet 收藏夹。如果收藏夹中添加了新的 Internet 快捷方式，Vantorel 会弹出警报请您确认更改，并可对其采取措施。强烈建议选中此防护。</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield - If checked then the Vantorel will scan the contents of the cookies after some intervals. If any cookie infected with spyware/adware is found it would be deleted immediatly. If you do online banking or online purchasing which invloves your credit card information then its RECOMMENDED  that you check this Shield.</source>
        <translation>Internet Explorer 跟踪 Cookie 防护 - 选中后，Vantorel 将定期扫描 Cookie 的内容，一旦发现感染间谍软件/广告软件的 Cookie，会立即将其删除。如果您使用网上银行或用信用卡网上购物，强烈建议选中此防护。</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield  - This Shield includes many sub Shields such as Homepage Hijack Shield , Search Assistant Shield , Customise search Shield, Local page Shield and many more. If your computer is connected to internet all the time then its RECOMMENDED you should check this Shield.</source>
        <translation>Internet Explorer 劫持防护 - 此防护包含许多子防护，例如主页劫持防护、搜索助手防护、自定义搜索防护、本地页面防护等。如果您的计算机始终连接 Internet，强烈建议选中此防护。</translation>
    </message>
</context>
<context>
    <name>MessagingPage</name>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Windows Messaging 与内存防护 ...</translation>
    </message>
    <message>
        <source>Memory Shield - If checked then Vantorel will scan your system&apos;s memory at certain intervals. If any  spyware / adware is caught using the system&apos;s memory ,  then the Vantorel will promt an alert , from which you can take action against that spyware /adware. </source>
        <translation>内存防护 - 选中后，Vantorel 将定期扫描系统内存。如果发现间谍软件/广告软件正在使用系统内存，Vantorel 会弹出警报，您可以从中对其采取措施。</translation>
    </message>
    <message>
        <source>Spy Installation Shield - If checked then the Vantorel will stop any of the spyware / adware  installing by itself.  Its RECOMMENED that you check this shield.</source>
        <translation>间谍软件安装防护 - 选中后，Vantorel 将阻止任何间谍软件/广告软件自行安装。强烈建议选中此防护。</translation>
    </message>
    <message>
        <source>Windows Messaging Service does not affect instant messaging.Windows Messaging Service  is often used for Spam messages and popup-ads. Home users do not need this service and can uncheck it . If you work in a corporate enviroment you can enable the sheild by checking. Ask your system administrator if you need this service.</source>
        <translation>Windows Messaging Service 与即时通讯无关。Windows Messaging Service 常被用于发送垃圾消息和弹出广告。家庭用户不需要此服务，可以取消选中。如果您在企业环境中工作，可以选中以启用此防护。如果不确定是否需要此服务，请询问系统管理员。</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>the folder is read-only</source>
        <translation>文件夹为只读</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>文件为只读</translation>
    </message>
    <message>
        <source>the file cannot be changed</source>
        <translation>无法更改该文件</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>另一个程序锁定了该文件</translation>
    </message>
    <message>
        <source>something other than an ordinary file is in its place</source>
        <translation>该位置上不是普通文件</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>its owner or permissions could not be kept</source>
        <translation>无法保留其所有者或权限</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>无法读取该文件</translation>
    </message>
    <message>
        <source>its text could not be changed safely</source>
        <translation>无法安全地更改其内容</translation>
    </message>
    <message>
        <source>the system refused to write them</source>
        <translation>系统拒绝写入</translation>
    </message>
    <message>
        <source>%1 could not save your choices in %2: %3.</source>
        <extracomment>%1 is the product&apos;s name, %2 the file or registry key where the choices go, %3 one of the reasons (lower case, no full stop).</extracomment>
        <translation>%1 无法将您的选择保存到 %2：%3。</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Monday</source>
        <extracomment>The day list&apos;s entries, Monday to Sunday, then every day, then a date picked beside it. Short: the list is narrow.</extracomment>
        <translation>每周一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>每周二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>每周三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>每周四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>每周五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>每周六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>每周日</translation>
    </message>
    <message>
        <source>Everday</source>
        <extracomment>The day list&apos;s entry for a scan every day.</extracomment>
        <translation>每天</translation>
    </message>
    <message>
        <source>Dated</source>
        <extracomment>The day list&apos;s entry for a scan on one date, picked beside the list.</extracomment>
        <translation>指定日期</translation>
    </message>
    <message>
        <source>Selected date is Invalid. Please select the date when you want the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no date.</extracomment>
        <translation>所选日期无效。请选择您希望 Vantorel 扫描的日期。</translation>
    </message>
    <message>
        <source>Selected time is Invalid. Please select the time when you the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no time of day.</extracomment>
        <translation>所选时间无效。请选择您希望 Vantorel 扫描的时间。</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Vantorel 自动扫描 / 计划设置 ...</translation>
    </message>
    <message>
        <source>Check this if you want to enable auto scan.</source>
        <translation>如果要启用自动扫描，请选中此项。</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The schedule row&apos;s first label, before the day list. Short: one line.</extracomment>
        <translation>扫描时间</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>In the schedule row between the day list&apos;s &quot;Dated&quot; and the date. Keep it very short.</extracomment>
        <translation>：</translation>
    </message>
    <message>
        <source>dated</source>
        <extracomment>In the schedule row right after the date. Keep it very short.</extracomment>
        <translation>当天</translation>
    </message>
    <message>
        <source>at</source>
        <extracomment>In the schedule row before the time of day. Keep it very short.</extracomment>
        <translation>的</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Vantorel Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Vantorel 设置 ...</translation>
    </message>
    <message>
        <source>Automatic Check for updates - Its RECOMMENED that you check this option to keep Vantorel and its compontents updated all the time so that your system is protected from latest threats.</source>
        <translation>自动检查更新 - 强烈建议选中，让 Vantorel 及其组件始终保持最新，防御最新威胁。</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts - If you check this option the Vantorel and its security engines will start automatically when windows is loaded. Its RECOMMENED that you check this option.</source>
        <translation>随 Windows 启动 Vantorel - 选中此选项后，Vantorel 及其安全引擎将在 Windows 加载时自动启动。强烈建议选中此选项。</translation>
    </message>
    <message>
        <source>Disable Splash Screen - If you dont want that Vantorel should not display a Splash screen when loading then check this option.</source>
        <translation>禁用启动画面 - 如果不希望 Vantorel 在加载时显示启动画面，请选中此选项。</translation>
    </message>
    <message>
        <source>View News at startup - Vantorel keeps you informing about the the lastest news about the Spywares and adwares threats. Checking it will display the latest news when ever you open Vantorel.</source>
        <translation>启动时显示新闻 - Vantorel 会随时向您通报有关间谍软件和广告软件威胁的最新新闻。选中后，每次打开 Vantorel 时都会显示最新新闻。</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Windows Programs Startup Shield  ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Windows 程序启动防护 ...</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield - If checked then Vantorel will monitor any changes to your system&apos;s startup section ( Registry Section and Startup Folder). The Shield promts an alert if any program is added in the windows startup section. </source>
        <translation>Windows 程序启动防护 - 选中后，Vantorel 将监视系统启动项（注册表和启动文件夹）的所有更改。如果有程序被添加到 Windows 启动项，此防护会弹出警报。</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>browsing the Internet or doing online banking by scanning cookie contents. </source>
        <extracomment>Line 4 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>保护您的隐私。受感染的 Cookie 会被立即删除，</translation>
    </message>
    <message>
        <source>/Adwares/Malware.  Vantorel is designed to protect your privacy when </source>
        <extracomment>Line 3 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>Vantorel 通过扫描 Cookie 内容，在您浏览 Internet 或使用网上银行时</translation>
    </message>
    <message>
        <source>Vantorel shields and check points to protect your system from Spyware </source>
        <extracomment>Line 2 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>检查点，保护您的系统免受间谍软件、广告软件和恶意软件的侵害。</translation>
    </message>
    <message>
        <source>Welcome to the Vantorel Wizard. This wizard will help you to set the </source>
        <extracomment>Line 1 of 4 of the welcome text. The four lines are one paragraph cut into single lines that do not wrap: each goes on where the one before stops, and none may be much longer than the English.</extracomment>
        <translation>欢迎使用 Vantorel 向导。本向导将帮助您设置 Vantorel 的防护和</translation>
    </message>
    <message>
        <source>Infected cookies are deleted immediately thus preventing any spyware infected websites from reading your personal data.  Click NEXT to begin . . .</source>
        <extracomment>The welcome text&apos;s last part, below its four single lines; wraps on two lines.</extracomment>
        <translation>防止感染间谍软件的网站读取您的个人数据。单击“下一步”开始 . . .</translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>Back</source>
        <extracomment>What a screen reader calls the Back button.</extracomment>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>What a screen reader calls the Next button.</extracomment>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>What a screen reader calls the Cancel button.</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <extracomment>The Back button&apos;s caption; &quot;&amp;&quot; goes before its access letter: Alt with that letter runs the button, and no two of Back, Next and Cancel may share one. About 12 Latin letters fit.</extracomment>
        <translation>&lt; 上一步(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <extracomment>The Next button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>下一步(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
</TS>
