<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Internet Explorer Favorites Shield</source>
        <extracomment>Each check box&apos;s name is the same words as the start of its explanation on its page.</extracomment>
        <translation>Internet Explorer お気に入り保護</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield</source>
        <translation>Internet Explorer トラッキング Cookie 保護</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield</source>
        <translation>Internet Explorer ハイジャック保護</translation>
    </message>
    <message>
        <source>Memory Shield</source>
        <translation>メモリ保護</translation>
    </message>
    <message>
        <source>Spy Installation Shield</source>
        <translation>スパイウェアインストール保護</translation>
    </message>
    <message>
        <source>Windows Messaging Service</source>
        <translation>Windows Messaging Service</translation>
    </message>
    <message>
        <source>Host File Shield</source>
        <translation>hosts ファイル保護</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield</source>
        <translation>Windows スタートアップ保護</translation>
    </message>
    <message>
        <source>Automatic Check for updates</source>
        <translation>更新を自動的に確認</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts</source>
        <translation>Windows の起動時に Vantorel を起動</translation>
    </message>
    <message>
        <source>Disable Splash Screen</source>
        <translation>スプラッシュ画面を表示しない</translation>
    </message>
    <message>
        <source>View News at startup</source>
        <translation>起動時にニュースを表示</translation>
    </message>
    <message>
        <source>Enable auto scan</source>
        <translation>自動スキャンを有効にする</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The day list&apos;s name: the same words as the label before it on the schedule page.</extracomment>
        <translation>スキャン日時</translation>
    </message>
    <message>
        <source>Vantorel banner</source>
        <extracomment>The banner picture at the top of the wizard, as a screen reader names it.</extracomment>
        <translation>Vantorel バナー</translation>
    </message>
    <message>
        <source>Vantorel emblem</source>
        <extracomment>The product&apos;s emblem at the right of the strip below the banner.</extracomment>
        <translation>Vantorel エンブレム</translation>
    </message>
</context>
<context>
    <name>ApplicationStart</name>
    <message>
        <source>no display was found.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when the wizard is started with no desktop to show its window on (over SSH, say).</extracomment>
        <translation>ディスプレイが見つかりません。</translation>
    </message>
    <message>
        <source>the display platform could not be started.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when Qt&apos;s display platform (X11, Wayland) is missing or fails to start.</extracomment>
        <translation>ディスプレイ プラットフォームを開始できませんでした。</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Date set</source>
        <extracomment>What a screen reader calls the small check box in the date field: ticked, the field holds a date.</extracomment>
        <translation>日付を設定済み</translation>
    </message>
    <message>
        <source>Time set</source>
        <extracomment>What a screen reader calls the small check box in the time field: ticked, the field holds a time.</extracomment>
        <translation>時刻を設定済み</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>What a screen reader calls the button that opens the calendar beside the date field.</extracomment>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>What a screen reader says of a date or time field that holds no value.</extracomment>
        <translation>未設定</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <source>Vantorel Wizard completed ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Vantorel ウィザードの完了 ...</translation>
    </message>
    <message>
        <source>Congratulations! Vantorel wizard had been completed sucesssfully. Press Next to close the wizard Screen and start Vantorel.</source>
        <translation>おめでとうございます。Vantorel ウィザードは正常に完了しました。「次へ」をクリックすると、ウィザードを閉じて Vantorel を起動します。</translation>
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
        <translation>Vantorel ウィザード</translation>
    </message>
</context>
<context>
    <name>HintLine</name>
    <message>
        <source>Complete Internet Explorer Shield ...</source>
        <translation>Internet Explorer の総合保護 ...</translation>
    </message>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <translation>Windows Messaging とメモリの保護 ...</translation>
    </message>
    <message>
        <source>Host File Shield and Common AD Shield ...</source>
        <translation>hosts ファイル保護と広告保護 ...</translation>
    </message>
    <message>
        <source>Windows Programs Startup Shield ...</source>
        <translation>Windows スタートアップ保護 ...</translation>
    </message>
    <message>
        <source>Vantorel Settings ...</source>
        <translation>Vantorel の設定 ...</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <translation>Vantorel 自動スキャン / スケジュール設定 ...</translation>
    </message>
    <message>
        <source>Click On NEXT to begin the Wizard ...</source>
        <translation>「次へ」をクリックしてウィザードを開始してください ...</translation>
    </message>
</context>
<context>
    <name>HostFilePage</name>
    <message>
        <source>Host File Shield - If checked then Vantorel will monitor any changes to your system&apos;s Host file and If it has been changed then the Vantorel will prompt an alert to confirm the change.</source>
        <extracomment>First paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>hosts ファイル保護 - オンにすると、Vantorel は hosts ファイルへの変更を監視し、変更があれば警告を表示して確認を求めます。</translation>
    </message>
    <message>
        <source>What is Host File -</source>
        <extracomment>A heading line of its own between the two paragraphs of the host file page.</extracomment>
        <translation>hosts ファイルとは</translation>
    </message>
    <message>
        <source>The host file contains the IP-address for a Domain name. Host file is used for redirection for web sites. This file is loaded into memory (cache) at startup, then Windows checks the Hosts file before it queries any DNS servers, which enables it to override addresses in the DNS. This prevents access to the listed sites by redirecting any connection attempts back to the local machine. Another feature of the HOSTS file is its ability to block other applications from connecting to the Internet, providing the entry exists .</source>
        <extracomment>Last paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>hosts ファイルはドメイン名と IP アドレスの対応を記述したもので、Web サイトのリダイレクトに使われます。起動時にメモリ (キャッシュ) に読み込まれ、Windows は DNS サーバーより先にこのファイルを参照するため、DNS のアドレスを上書きできます。登録したサイトへの接続を自分のコンピューターに戻して、アクセスを防げます。また、エントリがあれば、ほかのアプリケーションのインターネット接続もブロックできます。</translation>
    </message>
    <message>
        <source>Windows Host File Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Windows hosts ファイル保護 ...</translation>
    </message>
</context>
<context>
    <name>InternetExplorerPage</name>
    <message>
        <source>Internet Explorer Shields ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Internet Explorer の保護 ...</translation>
    </message>
    <message>
        <source>Internet Explorer Favorites Shield - If checked then the Vantorel will keep track of your system&apos;s Internet Favorites. If any New Internet Shortcut is added in your system&apos;s Internet Favorites the Vantorel will promt an alert to confirm the change,  you can then take action against the Shortcut added. Its RECOMMENDED that you check this Shield.</source>
        <translation>Internet Explorer お気に入り保護 - オンにすると、Vantorel はお気に入りを監視し、新しいショートカットが追加されると警告を表示して、変更の確認と対処を促します。この保護をオンにすることを強く推奨します。</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield - If checked then the Vantorel will scan the contents of the cookies after some intervals. If any cookie infected with spyware/adware is found it would be deleted immediatly. If you do online banking or online purchasing which invloves your credit card information then its RECOMMENDED  that you check this Shield.</source>
        <translation>Internet Explorer トラッキング Cookie 保護 - オンにすると、Vantorel は定期的に Cookie の内容をスキャンし、感染した Cookie を直ちに削除します。オンラインバンキングやカード決済を使う場合は、オンにすることを強く推奨します。</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield  - This Shield includes many sub Shields such as Homepage Hijack Shield , Search Assistant Shield , Customise search Shield, Local page Shield and many more. If your computer is connected to internet all the time then its RECOMMENDED you should check this Shield.</source>
        <translation>Internet Explorer ハイジャック保護 - ホームページハイジャック保護、検索アシスタント保護、検索カスタマイズ保護、ローカルページ保護などを含みます。常時接続の場合は、オンにすることを強く推奨します。</translation>
    </message>
</context>
<context>
    <name>MessagingPage</name>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Windows Messaging とメモリの保護 ...</translation>
    </message>
    <message>
        <source>Memory Shield - If checked then Vantorel will scan your system&apos;s memory at certain intervals. If any  spyware / adware is caught using the system&apos;s memory ,  then the Vantorel will promt an alert , from which you can take action against that spyware /adware. </source>
        <translation>メモリ保護 - オンにすると、Vantorel は定期的にメモリをスキャンします。メモリを使うスパイウェア/アドウェアが見つかると警告を表示し、対処できます。</translation>
    </message>
    <message>
        <source>Spy Installation Shield - If checked then the Vantorel will stop any of the spyware / adware  installing by itself.  Its RECOMMENED that you check this shield.</source>
        <translation>スパイウェアインストール保護 - オンにすると、Vantorel はスパイウェア/アドウェアが勝手にインストールされるのを阻止します。この保護をオンにすることを強く推奨します。</translation>
    </message>
    <message>
        <source>Windows Messaging Service does not affect instant messaging.Windows Messaging Service  is often used for Spam messages and popup-ads. Home users do not need this service and can uncheck it . If you work in a corporate enviroment you can enable the sheild by checking. Ask your system administrator if you need this service.</source>
        <translation>Windows Messaging Service はインスタントメッセージングとは関係ありません。このサービスは、スパムメッセージやポップアップ広告によく悪用されます。家庭のユーザーには不要なので、オフにしてかまいません。企業ネットワークでは、オンにして保護を有効にできます。必要かどうかはシステム管理者に確認してください。</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>the folder is read-only</source>
        <translation>フォルダーが読み取り専用です</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルが読み取り専用です</translation>
    </message>
    <message>
        <source>the file cannot be changed</source>
        <translation>ファイルを変更できません</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>別のプログラムがファイルをロックしていました</translation>
    </message>
    <message>
        <source>something other than an ordinary file is in its place</source>
        <translation>その場所に通常のファイル以外のものがあります</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>its owner or permissions could not be kept</source>
        <translation>ファイルの所有者またはアクセス許可を維持できませんでした</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>ファイルを読み取れませんでした</translation>
    </message>
    <message>
        <source>its text could not be changed safely</source>
        <translation>ファイルの内容を安全に変更できませんでした</translation>
    </message>
    <message>
        <source>the system refused to write them</source>
        <translation>システムが書き込みを拒否しました</translation>
    </message>
    <message>
        <source>%1 could not save your choices in %2: %3.</source>
        <extracomment>%1 is the product&apos;s name, %2 the file or registry key where the choices go, %3 one of the reasons (lower case, no full stop).</extracomment>
        <translation>%1 は設定を %2 に保存できませんでした：%3。</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Monday</source>
        <extracomment>The day list&apos;s entries, Monday to Sunday, then every day, then a date picked beside it. Short: the list is narrow.</extracomment>
        <translation>毎週月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>毎週火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>毎週水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>毎週木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>毎週金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>毎週土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>毎週日曜日</translation>
    </message>
    <message>
        <source>Everday</source>
        <extracomment>The day list&apos;s entry for a scan every day.</extracomment>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Dated</source>
        <extracomment>The day list&apos;s entry for a scan on one date, picked beside the list.</extracomment>
        <translation>日付指定</translation>
    </message>
    <message>
        <source>Selected date is Invalid. Please select the date when you want the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no date.</extracomment>
        <translation>選択した日付が無効です。Vantorel がスキャンする日付を選択してください。</translation>
    </message>
    <message>
        <source>Selected time is Invalid. Please select the time when you the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no time of day.</extracomment>
        <translation>選択した時刻が無効です。Vantorel がスキャンする時刻を選択してください。</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Vantorel 自動スキャン / スケジュール設定 ...</translation>
    </message>
    <message>
        <source>Check this if you want to enable auto scan.</source>
        <translation>自動スキャンを有効にするには、これをオンにします。</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The schedule row&apos;s first label, before the day list. Short: one line.</extracomment>
        <translation>スキャン日時</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>In the schedule row between the day list&apos;s &quot;Dated&quot; and the date. Keep it very short.</extracomment>
        <translation>：</translation>
    </message>
    <message>
        <source>dated</source>
        <extracomment>In the schedule row right after the date. Keep it very short.</extracomment>
        <translation>当日</translation>
    </message>
    <message>
        <source>at</source>
        <extracomment>In the schedule row before the time of day. Keep it very short.</extracomment>
        <translation>の</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Vantorel Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Vantorel の設定 ...</translation>
    </message>
    <message>
        <source>Automatic Check for updates - Its RECOMMENED that you check this option to keep Vantorel and its compontents updated all the time so that your system is protected from latest threats.</source>
        <translation>更新を自動的に確認 - 強く推奨。Vantorel を常に最新に保ち、最新の脅威から守ります。</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts - If you check this option the Vantorel and its security engines will start automatically when windows is loaded. Its RECOMMENED that you check this option.</source>
        <translation>Windows の起動時に Vantorel を起動 - オンにすると、Windows の起動時に Vantorel とセキュリティエンジンが自動で起動します。オンにすることを強く推奨します。</translation>
    </message>
    <message>
        <source>Disable Splash Screen - If you dont want that Vantorel should not display a Splash screen when loading then check this option.</source>
        <translation>スプラッシュ画面を表示しない - Vantorel の読み込み時にスプラッシュ画面を表示しない場合は、このオプションをオンにします。</translation>
    </message>
    <message>
        <source>View News at startup - Vantorel keeps you informing about the the lastest news about the Spywares and adwares threats. Checking it will display the latest news when ever you open Vantorel.</source>
        <translation>起動時にニュースを表示 - Vantorel は、スパイウェアやアドウェアの脅威に関する最新のニュースをお届けします。オンにすると、Vantorel を開くたびに最新のニュースが表示されます。</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Windows Programs Startup Shield  ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Windows スタートアップ保護 ...</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield - If checked then Vantorel will monitor any changes to your system&apos;s startup section ( Registry Section and Startup Folder). The Shield promts an alert if any program is added in the windows startup section. </source>
        <translation>Windows スタートアップ保護 - オンにすると、Vantorel はレジストリとスタートアップフォルダーを監視し、プログラムが追加されると警告を表示します。</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>browsing the Internet or doing online banking by scanning cookie contents. </source>
        <extracomment>Line 4 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>インターネット閲覧時やオンラインバンキングでのプライバシーを守ります。</translation>
    </message>
    <message>
        <source>/Adwares/Malware.  Vantorel is designed to protect your privacy when </source>
        <extracomment>Line 3 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>チェックポイントを設定します。Vantorel は Cookie の内容をスキャンして、</translation>
    </message>
    <message>
        <source>Vantorel shields and check points to protect your system from Spyware </source>
        <extracomment>Line 2 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>アドウェア、マルウェアからシステムを守る Vantorel の保護と</translation>
    </message>
    <message>
        <source>Welcome to the Vantorel Wizard. This wizard will help you to set the </source>
        <extracomment>Line 1 of 4 of the welcome text. The four lines are one paragraph cut into single lines that do not wrap: each goes on where the one before stops, and none may be much longer than the English.</extracomment>
        <translation>Vantorel ウィザードへようこそ。このウィザードでは、スパイウェア、</translation>
    </message>
    <message>
        <source>Infected cookies are deleted immediately thus preventing any spyware infected websites from reading your personal data.  Click NEXT to begin . . .</source>
        <extracomment>The welcome text&apos;s last part, below its four single lines; wraps on two lines.</extracomment>
        <translation>感染した Cookie は直ちに削除され、個人データを守ります。「次へ」をクリックして開始 . . .</translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>Back</source>
        <extracomment>What a screen reader calls the Back button.</extracomment>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>What a screen reader calls the Next button.</extracomment>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>What a screen reader calls the Cancel button.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <extracomment>The Back button&apos;s caption; &quot;&amp;&quot; goes before its access letter: Alt with that letter runs the button, and no two of Back, Next and Cancel may share one. About 12 Latin letters fit.</extracomment>
        <translation>&lt; 戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <extracomment>The Next button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>次へ(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
</TS>
