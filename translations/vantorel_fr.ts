<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Internet Explorer Favorites Shield</source>
        <extracomment>Each check box&apos;s name is the same words as the start of its explanation on its page.</extracomment>
        <translation>Bouclier des favoris d&apos;Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield</source>
        <translation>Bouclier des cookies de suivi d&apos;Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield</source>
        <translation>Bouclier anti-détournement d&apos;Internet Explorer</translation>
    </message>
    <message>
        <source>Memory Shield</source>
        <translation>Bouclier de la mémoire</translation>
    </message>
    <message>
        <source>Spy Installation Shield</source>
        <translation>Bouclier anti-installation de spywares</translation>
    </message>
    <message>
        <source>Windows Messaging Service</source>
        <translation>Windows Messaging Service</translation>
    </message>
    <message>
        <source>Host File Shield</source>
        <translation>Bouclier du fichier hosts</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield</source>
        <translation>Bouclier du démarrage des programmes Windows</translation>
    </message>
    <message>
        <source>Automatic Check for updates</source>
        <translation>Recherche automatique de mises à jour</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts</source>
        <translation>Démarrer Vantorel avec Windows</translation>
    </message>
    <message>
        <source>Disable Splash Screen</source>
        <translation>Désactiver l&apos;écran de démarrage</translation>
    </message>
    <message>
        <source>View News at startup</source>
        <translation>Afficher les actualités au démarrage</translation>
    </message>
    <message>
        <source>Enable auto scan</source>
        <translation>Activer l&apos;analyse automatique</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The day list&apos;s name: the same words as the label before it on the schedule page.</extracomment>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Vantorel banner</source>
        <extracomment>The banner picture at the top of the wizard, as a screen reader names it.</extracomment>
        <translation>Bannière Vantorel</translation>
    </message>
    <message>
        <source>Vantorel emblem</source>
        <extracomment>The product&apos;s emblem at the right of the strip below the banner.</extracomment>
        <translation>Emblème Vantorel</translation>
    </message>
</context>
<context>
    <name>ApplicationStart</name>
    <message>
        <source>no display was found.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when the wizard is started with no desktop to show its window on (over SSH, say).</extracomment>
        <translation>aucun écran n’a été trouvé.</translation>
    </message>
    <message>
        <source>the display platform could not be started.</source>
        <extracomment>Printed after &quot;VantorelWizard: &quot; when Qt&apos;s display platform (X11, Wayland) is missing or fails to start.</extracomment>
        <translation>la plateforme d’affichage n’a pas pu être démarrée.</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Date set</source>
        <extracomment>What a screen reader calls the small check box in the date field: ticked, the field holds a date.</extracomment>
        <translation>Date définie</translation>
    </message>
    <message>
        <source>Time set</source>
        <extracomment>What a screen reader calls the small check box in the time field: ticked, the field holds a time.</extracomment>
        <translation>Heure définie</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>What a screen reader calls the button that opens the calendar beside the date field.</extracomment>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>What a screen reader says of a date or time field that holds no value.</extracomment>
        <translation>non défini</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <source>Vantorel Wizard completed ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Assistant Vantorel terminé ...</translation>
    </message>
    <message>
        <source>Congratulations! Vantorel wizard had been completed sucesssfully. Press Next to close the wizard Screen and start Vantorel.</source>
        <translation>Félicitations&#xa0;! L&apos;assistant Vantorel s&apos;est terminé avec succès. Cliquez sur Suivant pour fermer l&apos;assistant et démarrer Vantorel.</translation>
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
        <translation>Assistant Vantorel</translation>
    </message>
</context>
<context>
    <name>HintLine</name>
    <message>
        <source>Complete Internet Explorer Shield ...</source>
        <translation>Bouclier complet d&apos;Internet Explorer ...</translation>
    </message>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <translation>Bouclier de Windows Messaging et de la mémoire ...</translation>
    </message>
    <message>
        <source>Host File Shield and Common AD Shield ...</source>
        <translation>Bouclier du fichier hosts et bouclier anti-publicité ...</translation>
    </message>
    <message>
        <source>Windows Programs Startup Shield ...</source>
        <translation>Bouclier du démarrage des programmes Windows ...</translation>
    </message>
    <message>
        <source>Vantorel Settings ...</source>
        <translation>Paramètres de Vantorel ...</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <translation>Analyse automatique / planification de Vantorel ...</translation>
    </message>
    <message>
        <source>Click On NEXT to begin the Wizard ...</source>
        <translation>Cliquez sur SUIVANT pour démarrer l&apos;assistant ...</translation>
    </message>
</context>
<context>
    <name>HostFilePage</name>
    <message>
        <source>Host File Shield - If checked then Vantorel will monitor any changes to your system&apos;s Host file and If it has been changed then the Vantorel will prompt an alert to confirm the change.</source>
        <extracomment>First paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>Bouclier du fichier hosts - Si la case est cochée, Vantorel surveille toute modification du fichier hosts de votre système. En cas de modification, Vantorel affiche une alerte pour vous faire confirmer le changement.</translation>
    </message>
    <message>
        <source>What is Host File -</source>
        <extracomment>A heading line of its own between the two paragraphs of the host file page.</extracomment>
        <translation>Qu&apos;est-ce que le fichier hosts&#xa0;?</translation>
    </message>
    <message>
        <source>The host file contains the IP-address for a Domain name. Host file is used for redirection for web sites. This file is loaded into memory (cache) at startup, then Windows checks the Hosts file before it queries any DNS servers, which enables it to override addresses in the DNS. This prevents access to the listed sites by redirecting any connection attempts back to the local machine. Another feature of the HOSTS file is its ability to block other applications from connecting to the Internet, providing the entry exists .</source>
        <extracomment>Last paragraph of the host file page&apos;s explanation.</extracomment>
        <translation>Le fichier hosts associe des noms de domaine à des adresses IP et sert à rediriger des sites web. Windows le charge en mémoire (cache) au démarrage et le consulte avant d&apos;interroger un serveur DNS&#xa0;; il peut ainsi remplacer des adresses du DNS. Cela permet de bloquer l&apos;accès aux sites listés en renvoyant toute tentative de connexion vers l&apos;ordinateur local. Le fichier hosts peut aussi empêcher d&apos;autres programmes de se connecter à Internet, si une entrée existe pour eux.</translation>
    </message>
    <message>
        <source>Windows Host File Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Bouclier du fichier hosts de Windows ...</translation>
    </message>
</context>
<context>
    <name>InternetExplorerPage</name>
    <message>
        <source>Internet Explorer Shields ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Boucliers d&apos;Internet Explorer ...</translation>
    </message>
    <message>
        <source>Internet Explorer Favorites Shield - If checked then the Vantorel will keep track of your system&apos;s Internet Favorites. If any New Internet Shortcut is added in your system&apos;s Internet Favorites the Vantorel will promt an alert to confirm the change,  you can then take action against the Shortcut added. Its RECOMMENDED that you check this Shield.</source>
        <translation>Bouclier des favoris d&apos;Internet Explorer - Si la case est cochée, Vantorel surveille les favoris Internet de votre système. Si un nouveau raccourci Internet y est ajouté, Vantorel affiche une alerte pour vous faire confirmer le changement&#xa0;; vous pouvez alors agir contre ce raccourci. Il est RECOMMANDÉ de cocher ce bouclier.</translation>
    </message>
    <message>
        <source>Internet Explorer Tracking Cookie Shield - If checked then the Vantorel will scan the contents of the cookies after some intervals. If any cookie infected with spyware/adware is found it would be deleted immediatly. If you do online banking or online purchasing which invloves your credit card information then its RECOMMENDED  that you check this Shield.</source>
        <translation>Bouclier des cookies de suivi d&apos;Internet Explorer - Si la case est cochée, Vantorel analyse régulièrement le contenu des cookies. Tout cookie infecté par un spyware/adware est aussitôt supprimé. Si vous utilisez la banque en ligne ou payez en ligne par carte bancaire, il est RECOMMANDÉ de cocher ce bouclier.</translation>
    </message>
    <message>
        <source>Internet Explorer Hijack Shield  - This Shield includes many sub Shields such as Homepage Hijack Shield , Search Assistant Shield , Customise search Shield, Local page Shield and many more. If your computer is connected to internet all the time then its RECOMMENDED you should check this Shield.</source>
        <translation>Bouclier anti-détournement d&apos;Internet Explorer - Ce bouclier en regroupe beaucoup d&apos;autres&#xa0;: anti-détournement de la page d&apos;accueil, assistant de recherche, recherche personnalisée, page locale, etc. Si votre ordinateur est connecté en permanence à Internet, il est RECOMMANDÉ de cocher ce bouclier.</translation>
    </message>
</context>
<context>
    <name>MessagingPage</name>
    <message>
        <source>Windows Messaging and Memory Shield ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Bouclier Windows Messaging et mémoire ...</translation>
    </message>
    <message>
        <source>Memory Shield - If checked then Vantorel will scan your system&apos;s memory at certain intervals. If any  spyware / adware is caught using the system&apos;s memory ,  then the Vantorel will promt an alert , from which you can take action against that spyware /adware. </source>
        <translation>Bouclier de la mémoire - Si la case est cochée, Vantorel analyse régulièrement la mémoire de votre système. Si un spyware/adware y est détecté, Vantorel affiche une alerte qui vous permet d&apos;agir contre lui.</translation>
    </message>
    <message>
        <source>Spy Installation Shield - If checked then the Vantorel will stop any of the spyware / adware  installing by itself.  Its RECOMMENED that you check this shield.</source>
        <translation>Bouclier anti-installation de spywares - Si la case est cochée, Vantorel empêche tout spyware/adware de s&apos;installer de lui-même. Il est RECOMMANDÉ de cocher ce bouclier.</translation>
    </message>
    <message>
        <source>Windows Messaging Service does not affect instant messaging.Windows Messaging Service  is often used for Spam messages and popup-ads. Home users do not need this service and can uncheck it . If you work in a corporate enviroment you can enable the sheild by checking. Ask your system administrator if you need this service.</source>
        <translation>Windows Messaging Service n&apos;a rien à voir avec la messagerie instantanée&#xa0;; il sert souvent à envoyer du spam et des fenêtres publicitaires. Les particuliers n&apos;ont pas besoin de ce service et peuvent décocher la case. En entreprise, vous pouvez activer le bouclier en cochant la case. Demandez à votre administrateur système si vous avez besoin de ce service.</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>the folder is read-only</source>
        <translation>le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the file cannot be changed</source>
        <translation>le fichier ne peut pas être modifié</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>un autre programme le gardait verrouillé</translation>
    </message>
    <message>
        <source>something other than an ordinary file is in its place</source>
        <translation>autre chose qu&apos;un fichier ordinaire se trouve à sa place</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>its owner or permissions could not be kept</source>
        <translation>son propriétaire ou ses droits d&apos;accès n&apos;ont pas pu être conservés</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>its text could not be changed safely</source>
        <translation>son texte n&apos;a pas pu être modifié sans risque</translation>
    </message>
    <message>
        <source>the system refused to write them</source>
        <translation>le système a refusé de les écrire</translation>
    </message>
    <message>
        <source>%1 could not save your choices in %2: %3.</source>
        <extracomment>%1 is the product&apos;s name, %2 the file or registry key where the choices go, %3 one of the reasons (lower case, no full stop).</extracomment>
        <translation>%1 n&apos;a pas pu enregistrer vos choix dans %2&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Monday</source>
        <extracomment>The day list&apos;s entries, Monday to Sunday, then every day, then a date picked beside it. Short: the list is narrow.</extracomment>
        <translation>le lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>le mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>le mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>le jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>le vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>le samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>le dimanche</translation>
    </message>
    <message>
        <source>Everday</source>
        <extracomment>The day list&apos;s entry for a scan every day.</extracomment>
        <translation>chaque jour</translation>
    </message>
    <message>
        <source>Dated</source>
        <extracomment>The day list&apos;s entry for a scan on one date, picked beside the list.</extracomment>
        <translation>à une date</translation>
    </message>
    <message>
        <source>Selected date is Invalid. Please select the date when you want the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no date.</extracomment>
        <translation>La date choisie n&apos;est pas valide. Veuillez choisir la date à laquelle Vantorel doit effectuer l&apos;analyse.</translation>
    </message>
    <message>
        <source>Selected time is Invalid. Please select the time when you the Vantorel should scan.</source>
        <extracomment>Shown in the wizard&apos;s message box when a dated schedule has no time of day.</extracomment>
        <translation>L&apos;heure choisie n&apos;est pas valide. Veuillez choisir l&apos;heure à laquelle Vantorel doit effectuer l&apos;analyse.</translation>
    </message>
    <message>
        <source>Vantorel Auto Scan / Schedule Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Planification des analyses Vantorel ...</translation>
    </message>
    <message>
        <source>Check this if you want to enable auto scan.</source>
        <translation>Cochez ici pour activer l&apos;analyse automatique.</translation>
    </message>
    <message>
        <source>Run Scan on</source>
        <extracomment>The schedule row&apos;s first label, before the day list. Short: one line.</extracomment>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>In the schedule row between the day list&apos;s &quot;Dated&quot; and the date. Keep it very short.</extracomment>
        <translation>le</translation>
    </message>
    <message>
        <source>dated</source>
        <extracomment>In the schedule row right after the date. Keep it very short.</extracomment>
        <translation>date</translation>
    </message>
    <message>
        <source>at</source>
        <extracomment>In the schedule row before the time of day. Keep it very short.</extracomment>
        <translation>à</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Vantorel Settings ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Paramètres de Vantorel ...</translation>
    </message>
    <message>
        <source>Automatic Check for updates - Its RECOMMENED that you check this option to keep Vantorel and its compontents updated all the time so that your system is protected from latest threats.</source>
        <translation>Recherche automatique de mises à jour - RECOMMANDÉ&#xa0;: Vantorel et ses composants restent ainsi toujours à jour et protègent votre système contre les dernières menaces.</translation>
    </message>
    <message>
        <source>Start Vantorel when windows starts - If you check this option the Vantorel and its security engines will start automatically when windows is loaded. Its RECOMMENED that you check this option.</source>
        <translation>Démarrer Vantorel avec Windows - Si vous cochez cette option, Vantorel et ses moteurs de sécurité démarrent automatiquement avec Windows. Il est RECOMMANDÉ de cocher cette option.</translation>
    </message>
    <message>
        <source>Disable Splash Screen - If you dont want that Vantorel should not display a Splash screen when loading then check this option.</source>
        <translation>Désactiver l&apos;écran de démarrage - Cochez cette option si Vantorel ne doit pas afficher d&apos;écran de démarrage au lancement.</translation>
    </message>
    <message>
        <source>View News at startup - Vantorel keeps you informing about the the lastest news about the Spywares and adwares threats. Checking it will display the latest news when ever you open Vantorel.</source>
        <translation>Afficher les actualités au démarrage - Vantorel vous informe des dernières menaces de spywares et d&apos;adwares. Si l&apos;option est cochée, les dernières actualités s&apos;affichent à chaque ouverture de Vantorel.</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Windows Programs Startup Shield  ...</source>
        <extracomment>Page title, on one line in large type.</extracomment>
        <translation>Bouclier de démarrage Windows ...</translation>
    </message>
    <message>
        <source>Windows Program Startup Shield - If checked then Vantorel will monitor any changes to your system&apos;s startup section ( Registry Section and Startup Folder). The Shield promts an alert if any program is added in the windows startup section. </source>
        <translation>Bouclier du démarrage des programmes Windows - Si la case est cochée, Vantorel surveille toute modification de la section de démarrage de votre système (registre et dossier Démarrage). Le bouclier affiche une alerte si un programme est ajouté au démarrage de Windows.</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>browsing the Internet or doing online banking by scanning cookie contents. </source>
        <extracomment>Line 4 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>sur Internet, y compris pour la banque en ligne, en analysant les cookies.</translation>
    </message>
    <message>
        <source>/Adwares/Malware.  Vantorel is designed to protect your privacy when </source>
        <extracomment>Line 3 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>spywares, adwares et malwares. Vantorel protège votre vie privée</translation>
    </message>
    <message>
        <source>Vantorel shields and check points to protect your system from Spyware </source>
        <extracomment>Line 2 of 4 of the welcome text (one line, no wrapping; see line 1).</extracomment>
        <translation>boucliers et points de contrôle qui protègent votre système contre les</translation>
    </message>
    <message>
        <source>Welcome to the Vantorel Wizard. This wizard will help you to set the </source>
        <extracomment>Line 1 of 4 of the welcome text. The four lines are one paragraph cut into single lines that do not wrap: each goes on where the one before stops, and none may be much longer than the English.</extracomment>
        <translation>Bienvenue dans l&apos;assistant Vantorel, qui vous aide à régler les</translation>
    </message>
    <message>
        <source>Infected cookies are deleted immediately thus preventing any spyware infected websites from reading your personal data.  Click NEXT to begin . . .</source>
        <extracomment>The welcome text&apos;s last part, below its four single lines; wraps on two lines.</extracomment>
        <translation>Les cookies infectés sont aussitôt supprimés, et aucun site infecté ne peut lire vos données personnelles. Cliquez sur SUIVANT pour commencer . . .</translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>Back</source>
        <extracomment>What a screen reader calls the Back button.</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>What a screen reader calls the Next button.</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>What a screen reader calls the Cancel button.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <extracomment>The Back button&apos;s caption; &quot;&amp;&quot; goes before its access letter: Alt with that letter runs the button, and no two of Back, Next and Cancel may share one. About 12 Latin letters fit.</extracomment>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <extracomment>The Next button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The Cancel button&apos;s caption, with &quot;&amp;&quot; before its access letter (see Back&apos;s).</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
</context>
</TS>
