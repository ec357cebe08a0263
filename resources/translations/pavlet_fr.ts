<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../src/app/commandline.cpp" line="+43"/>
        <source>Warning: the style list is damaged (%1); the styles before the damage are used.</source>
        <extracomment>Printed by the command line; %1 says what is wrong with the style list</extracomment>
        <translation>Attention&#xa0;: la liste des styles est endommagée (%1)&#xa0;; les styles qui précèdent la partie endommagée sont utilisés.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Warning: %1: %2 The %3 blocks before the damage were read.</source>
        <extracomment>Printed by the command line: %1 is the document, %2 what is wrong with it (a sentence), %3 a number</extracomment>
        <translation>Attention&#xa0;: %1&#xa0;: %2 Les %3 blocs qui précèdent la partie endommagée ont été lus.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cannot write the page to standard output.</source>
        <translation>Impossible d&apos;écrire la page sur la sortie standard.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>--resave needs the document to read and the file to write: --resave DOCUMENT OUTPUT</source>
        <extracomment>Printed by the command line: keep --resave, DOCUMENT and OUTPUT as they are, the words of the command line&apos;s help, which stays English</extracomment>
        <translation>--resave demande le document à lire et le fichier à écrire&#xa0;: --resave DOCUMENT OUTPUT</translation>
    </message>
</context>
<context>
    <name>ConnectionTest</name>
    <message>
        <location filename="../../src/servers/connectiontest.cpp" line="+34"/>
        <source>Everything works</source>
        <extracomment>The outcome of Test Connection in the server wizard: the last step, and in bold under the steps, each time with a full stop after it</extracomment>
        <translation>Tout fonctionne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The details hold a character a server cannot take</source>
        <translation>Les renseignements contiennent un caractère qu&apos;un serveur ne peut pas accepter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server not found</source>
        <translation>Serveur introuvable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server did not answer</source>
        <translation>Le serveur n&apos;a pas répondu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s identity was not confirmed</source>
        <translation>L&apos;identité du serveur n&apos;a pas été confirmée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login or password not accepted</source>
        <translation>Identifiant ou mot de passe refusé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That folder does not exist</source>
        <translation>Ce dossier n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may not write in that folder</source>
        <translation>Vous n&apos;avez pas le droit d&apos;écrire dans ce dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The test file could not be removed from the server</source>
        <translation>Le fichier de test n&apos;a pas pu être retiré du serveur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The test file was written, but the web address does not show it. The folder on the server may not be the one your web host publishes</source>
        <translation>Le fichier de test a été écrit, mais l&apos;adresse Web ne le montre pas. Le dossier sur le serveur n&apos;est peut-être pas celui que votre hébergeur publie sur le Web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The test file was written, but the web address could not be reached</source>
        <translation>Le fichier de test a été écrit, mais l&apos;adresse Web est injoignable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The test was cancelled</source>
        <translation>Le test a été annulé</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Connecting to %1 and logging in...</source>
        <extracomment>A step of Test Connection in the server wizard; %1 is the server&apos;s address</extracomment>
        <translation>Connexion à %1 et identification...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Logged in.</source>
        <translation>Connecté.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Going to the folder %1...</source>
        <extracomment>A step of Test Connection; %1 is the folder on the server</extracomment>
        <translation>Accès au dossier %1...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Writing a small test file...</source>
        <translation>Écriture d&apos;un petit fichier de test...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reading its size back...</source>
        <extracomment>A step of Test Connection: the size of the test file just written is asked of the server</extracomment>
        <translation>Lecture de sa taille sur le serveur...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server kept %1 of the %2 bytes sent.</source>
        <extracomment>%1 and %2 are numbers of bytes</extracomment>
        <translation>Le serveur a gardé %1 des %2 octets envoyés.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for it at %1...</source>
        <extracomment>A step of Test Connection: the test file is fetched from the web; %1 is its web address</extracomment>
        <translation>Recherche du fichier à l&apos;adresse %1...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deleting the test file...</source>
        <translation>Suppression du fichier de test...</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <location filename="../../src/documents/documentcommands.cpp" line="+30"/>
        <source>Pavlet Express Files (*.pve)</source>
        <extracomment>A type of file in the file chooser</extracomment>
        <translation>Fichiers Pavlet Express (*.pve)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pavlet Express Template (*.pvt)</source>
        <extracomment>A type of file in the file chooser</extracomment>
        <translation>Modèle Pavlet Express (*.pvt)</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it</extracomment>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is damaged. %2 The %3 blocks before the damage have been opened.</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it, %3 a number of blocks</extracomment>
        <translation>«&#xa0;%1&#xa0;» est endommagé. %2 Les %3 blocs qui précèdent la partie endommagée ont été ouverts.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The template &quot;%1&quot; cannot be opened. %2</source>
        <extracomment>%1 is the template&apos;s file name, %2 what is wrong with it</extracomment>
        <translation>Impossible d&apos;ouvrir le modèle «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>%1 (skipped: outside the page&apos;s folder)</source>
        <extracomment>An entry of the list of files to upload; %1 is the file&apos;s name</extracomment>
        <translation>%1 (ignoré&#xa0;: hors du dossier de la page)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 &quot;%2&quot;?</source>
        <extracomment>%1 is the question &quot;Are you sure you want to delete the Pavlet Express file&quot;, %2 the file&apos;s name</extracomment>
        <translation>%1 «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;: a file of that name is already there.</source>
        <extracomment>%1 is the page&apos;s name, %2 the new name</extracomment>
        <translation>Impossible de renommer «&#xa0;%1&#xa0;» en «&#xa0;%2&#xa0;»&#xa0;: un fichier de ce nom existe déjà.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;: the folder it is in cannot be written.</source>
        <extracomment>%1 is the page&apos;s name, %2 the new name</extracomment>
        <translation>Impossible de renommer «&#xa0;%1&#xa0;» en «&#xa0;%2&#xa0;»&#xa0;: le dossier qui le contient est protégé en écriture.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;: that name cannot be used for a file (%3).</source>
        <extracomment>%1 is the page&apos;s name, %2 the new name, %3 the system&apos;s reason</extracomment>
        <translation>Impossible de renommer «&#xa0;%1&#xa0;» en «&#xa0;%2&#xa0;»&#xa0;: ce nom ne peut pas servir de nom de fichier (%3).</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <location filename="../../src/documents/documentfile.cpp" line="+133"/>
        <source>This is not a Pavlet Express document.</source>
        <translation>Ce n&apos;est pas un document Pavlet Express.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This Pavlet Express document has no readable version number.</source>
        <translation>Ce document Pavlet Express n&apos;a pas de numéro de version lisible.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This Pavlet Express document was made by version %1, which this program cannot read.</source>
        <extracomment>%1 is a version number such as &quot;2.00&quot;</extracomment>
        <translation>Ce document Pavlet Express a été créé par la version %1, que ce programme ne sait pas lire.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The document ends too early, in the style name.</source>
        <translation>Le document s&apos;arrête trop tôt, dans le nom du style.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The document ends too early, in the page title.</source>
        <translation>Le document s&apos;arrête trop tôt, dans le titre de la page.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The document ends too early, in the number of blocks.</source>
        <translation>Le document s&apos;arrête trop tôt, dans le nombre de blocs.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The document holds fewer blocks than it says (%1 of %2).</source>
        <extracomment>%1 is the number of blocks found, %2 the number the document gives</extracomment>
        <translation>Le document contient moins de blocs qu&apos;il ne l&apos;indique (%1 sur %2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Block %1 of the document is of an unknown kind (%2).</source>
        <extracomment>%1 is the block&apos;s place in the document, %2 the number of its kind</extracomment>
        <translation>Le bloc %1 du document est d&apos;un genre inconnu (%2).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The document ends too early, in block %1.</source>
        <extracomment>%1 is the block&apos;s place in the document</extracomment>
        <translation>Le document s&apos;arrête trop tôt, dans le bloc %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file name, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file name, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>EpsRenderer</name>
    <message>
        <location filename="../../src/pictures/epsrenderer.cpp" line="+78"/>
        <source>the file ends inside its header</source>
        <extracomment>Why an EPS picture could not be read</extracomment>
        <translation>le fichier s&apos;arrête au milieu de son en-tête</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the file is incomplete; it may have been cut off while it was copied or downloaded</source>
        <extracomment>Why an EPS picture could not be read</extracomment>
        <translation>le fichier est incomplet&#xa0;; il a peut-être été coupé pendant une copie ou un téléchargement</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>it does not say how large it is (it has no %%BoundingBox line)</source>
        <extracomment>Why an EPS picture could not be read; %%BoundingBox is a word of the file and stays as it is</extracomment>
        <translation>elle n&apos;indique pas sa taille (elle n&apos;a pas de ligne %%BoundingBox)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its %%BoundingBox line gives a size that is empty or too large</source>
        <extracomment>Why an EPS picture could not be read; %%BoundingBox is a word of the file and stays as it is</extracomment>
        <translation>sa ligne %%BoundingBox donne une taille vide ou trop grande</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>EPS pictures are drawn by Ghostscript, which is not installed</source>
        <extracomment>Why an EPS picture could not be read</extracomment>
        <translation>les images EPS sont dessinées par Ghostscript, qui n&apos;est pas installé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no temporary folder could be made (%1)</source>
        <extracomment>Why an EPS picture could not be read; %1 is the system&apos;s reason</extracomment>
        <translation>aucun dossier temporaire n&apos;a pu être créé (%1)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Ghostscript could not be started (%1)</source>
        <extracomment>Why an EPS picture could not be read; %1 is the system&apos;s reason</extracomment>
        <translation>Ghostscript n&apos;a pas pu être lancé (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>drawing it took longer than %1 seconds</source>
        <extracomment>Why an EPS picture could not be read; %1 is a number of seconds</extracomment>
        <translation>son dessin a pris plus de %1 secondes</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ghostscript could not draw it</source>
        <extracomment>Why an EPS picture could not be read</extracomment>
        <translation>Ghostscript n&apos;a pas pu la dessiner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ghostscript could not draw it (%1)</source>
        <extracomment>Why an EPS picture could not be read; %1 is Ghostscript&apos;s own error line</extracomment>
        <translation>Ghostscript n&apos;a pas pu la dessiner (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ghostscript&apos;s drawing could not be read (%1)</source>
        <extracomment>Why an EPS picture could not be read; %1 is the picture reader&apos;s reason</extracomment>
        <translation>le dessin de Ghostscript n&apos;a pas pu être lu (%1)</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <location filename="../../src/servers/ftpclient.cpp" line="+67"/>
        <source>The server&apos;s address, user name or password holds a control character (such as a line break), so it was not sent to the server.</source>
        <translation>L&apos;adresse du serveur, l&apos;identifiant ou le mot de passe contient un caractère de contrôle (comme un saut de ligne)&#xa0;: rien n&apos;a donc été envoyé au serveur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directory holds a control character (such as a line break), so it was not sent to the server.</source>
        <translation>Le dossier contient un caractère de contrôle (comme un saut de ligne)&#xa0;: il n&apos;a donc pas été envoyé au serveur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file name holds a control character (such as a line break), so it was not sent to the server.</source>
        <translation>Le nom du fichier contient un caractère de contrôle (comme un saut de ligne)&#xa0;: il n&apos;a donc pas été envoyé au serveur.</translation>
    </message>
    <message>
        <location line="+261"/>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is a file on this computer, %2 why it cannot be read</extracomment>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <location filename="../../src/shell/helpbook.cpp" line="+207"/>
        <source>More about this in %1.</source>
        <extracomment>Below the first paragraph of a long help topic in a what&apos;s-this pop-up; %1 is the Help menu&apos;s item &quot;Help Topics&quot;</extracomment>
        <translation>Pour en savoir plus, voir les %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pavlet Express Help</source>
        <translation>Aide de Pavlet Express</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a topic below, or type a word into the search box.</source>
        <translation>Choisissez une rubrique ci-dessous, ou tapez un mot dans la case de recherche.</translation>
    </message>
</context>
<context>
    <name>LiveCheck</name>
    <message>
        <location filename="../../src/servers/livecheck.cpp" line="+63"/>
        <source>the web could not be reached from this program</source>
        <extracomment>Why a page&apos;s web address could not be checked: put in brackets after a sentence</extracomment>
        <translation>le Web est inaccessible depuis ce programme</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>cancelled</source>
        <extracomment>Why a page&apos;s web address could not be checked: the person cancelled; put in brackets after a sentence</extracomment>
        <translation>annulé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the server answered with status %1</source>
        <extracomment>Why a web address shows another page: %1 is an HTTP status such as 404; put in brackets after a sentence</extracomment>
        <translation>le serveur a répondu avec le code %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its page lacks the line &quot;%1&quot;</source>
        <extracomment>Why a web address shows another page: %1 is a line of the page sent; put in brackets after a sentence</extracomment>
        <translation>sa page ne contient pas la ligne «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Your page is live at %1</source>
        <extracomment>The upload&apos;s status line after the check of the page&apos;s web address; %1 is the address</extracomment>
        <translation>Votre page est en ligne à l&apos;adresse %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your page was uploaded, but %1 shows a different page. The folder on the server may not be the one your web host publishes: check the server&apos;s folder in Edit WWW Server List (%2)</source>
        <extracomment>%1 is the page&apos;s web address, %2 what differs. &quot;Edit WWW Server List&quot; is the Send stage&apos;s button</extracomment>
        <translation>Votre page a été envoyée, mais %1 affiche une autre page. Le dossier sur le serveur n&apos;est peut-être pas celui que votre hébergeur publie sur le Web&#xa0;: vérifiez le dossier du serveur dans Gérer les serveurs Web (%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your page was uploaded, but %1 could not be reached (%2)</source>
        <extracomment>%1 is the page&apos;s web address, %2 why it could not be reached</extracomment>
        <translation>Votre page a été envoyée, mais %1 est injoignable (%2)</translation>
    </message>
</context>
<context>
    <name>MagickCodec</name>
    <message>
        <location filename="../../src/pictures/magickcodec.cpp" line="+106"/>
        <source>the picture&apos;s data could not be decoded</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>les données de l&apos;image n&apos;ont pas pu être décodées</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>there is not enough memory for it</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>il n&apos;y a pas assez de mémoire pour elle</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <location filename="../../src/shell/mainmenus.cpp" line="+43"/>
        <source>Sounds</source>
        <extracomment>An item of the File menu that switches the program&apos;s sounds on and off</extracomment>
        <translation>Sons</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Edit</source>
        <extracomment>A menu of the main window&apos;s menu bar</extracomment>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Takes back the last change to your page: a block added, moved or shredded, a text typed, a style chosen. Undo again to go further back.</source>
        <translation>Annule la dernière modification de votre page&#xa0;: un bloc ajouté, déplacé ou broyé, un texte tapé, un style choisi. Annulez encore pour remonter plus loin.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Does again the change you last took back with Undo.</source>
        <translation>Refait la modification que vous venez d&apos;annuler avec Annuler.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Language</source>
        <extracomment>A submenu of the Help menu that lists the languages the program speaks</extracomment>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Undo</source>
        <extracomment>The Edit menu&apos;s Undo item while there is nothing to undo</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s Undo item; %1 is the step it takes back, such as &quot;Move Heading&quot;</extracomment>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo</source>
        <extracomment>The Edit menu&apos;s Redo item while there is nothing to redo</extracomment>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo %1</source>
        <extracomment>The Edit menu&apos;s Redo item; %1 is the step it does again, such as &quot;Move Heading&quot;</extracomment>
        <translation>&amp;Rétablir %1</translation>
    </message>
</context>
<context>
    <name>PageHistory</name>
    <message>
        <location filename="../../src/page/pagehistory.cpp" line="+16"/>
        <source>Paragraph</source>
        <extracomment>A kind of block, named in the Edit menu&apos;s steps (&quot;Move Paragraph&quot;)</extracomment>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link</source>
        <extracomment>A kind of block: a link to another web page, named in the Edit menu&apos;s steps (&quot;Move Link&quot;)</extracomment>
        <translation>Lien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <extracomment>A kind of block: a picture, named in the Edit menu&apos;s steps (&quot;Move Image&quot;)</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heading</source>
        <extracomment>A kind of block, named in the Edit menu&apos;s steps (&quot;Move Heading&quot;)</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E-mail</source>
        <extracomment>A kind of block: a link that writes an e-mail, named in the Edit menu&apos;s steps (&quot;Move E-mail&quot;)</extracomment>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line</source>
        <extracomment>A kind of block: a horizontal line, named in the Edit menu&apos;s steps (&quot;Move Line&quot;)</extracomment>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Add %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo; %1 is a kind of block, such as &quot;Heading&quot;</extracomment>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo; %1 is a kind of block, such as &quot;Heading&quot;</extracomment>
        <translation>Déplacer %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shred %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo: a block thrown into the shredder; %1 is a kind of block</extracomment>
        <translation>Broyer %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo; %1 is a kind of block, such as &quot;Heading&quot;</extracomment>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Align %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo; %1 is a kind of block, such as &quot;Heading&quot;</extracomment>
        <translation>Aligner %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New Line After %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo: the &quot;start new line&quot; button; %1 is a kind of block</extracomment>
        <translation>Aller à la ligne après %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose Picture</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo</extracomment>
        <translation>Choisir l&apos;image</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change Page Title</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo</extracomment>
        <translation>Changer le titre de la page</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose Style</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo</extracomment>
        <translation>Choisir le style</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Logo Box</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo: the box that puts the program&apos;s logo on the page</extracomment>
        <translation>Case du logo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit HTML</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo: hand edits in the HTML view</extracomment>
        <translation>Modifier le HTML</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <location filename="../../src/base/paths.cpp" line="+185"/>
        <source>%1 is no folder</source>
        <extracomment>Why a folder for temporary files cannot be had; %1 is a folder</extracomment>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 can be changed by other accounts</source>
        <translation>%1 peut être modifié par d&apos;autres comptes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be made (%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>%1 ne peut pas être créé (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is a link or no folder</source>
        <translation>%1 est un lien ou n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be opened (%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>%1 ne peut pas être ouvert (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 belongs to another account</source>
        <translation>%1 appartient à un autre compte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is open to other accounts</source>
        <translation>%1 est accessible à d&apos;autres comptes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be made</source>
        <translation>%1 ne peut pas être créé</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>There is no folder of your own for temporary files.</source>
        <translation>Vous n&apos;avez pas de dossier à vous pour les fichiers temporaires.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No folder of your own for temporary files: %1.</source>
        <extracomment>%1 is one or more reasons such as &quot;/run/user/1000 belongs to another account&quot;</extracomment>
        <translation>Pas de dossier à vous pour les fichiers temporaires&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>PhonePage</name>
    <message>
        <location filename="../../src/html/phonepage.cpp" line="+217"/>
        <source>Made with Pavlet Express</source>
        <translation>Créé avec Pavlet Express</translation>
    </message>
</context>
<context>
    <name>PictureComponent</name>
    <message>
        <location filename="../../src/pictures/picturecomponent.cpp" line="+74"/>
        <source>it is too large (%1 × %2 pixels; this program takes pictures of up to %3 million pixels)</source>
        <extracomment>Why a picture could not be read; %1 × %2 is its size in pixels, %3 the largest number of millions</extracomment>
        <translation>elle est trop grande (%1 × %2 pixels&#xa0;; ce programme accepte les images jusqu&apos;à %3 millions de pixels)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it is too large for this program (%1)</source>
        <extracomment>Why a picture could not be read; %1 is the imaging library&apos;s own words</extracomment>
        <translation>elle est trop grande pour ce programme (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is damaged or is not a real %1 picture (%2)</source>
        <extracomment>Why a picture could not be read; %1 is a format such as &quot;JPEG&quot;, %2 the reader&apos;s own words</extracomment>
        <translation>le fichier est endommagé ou n&apos;est pas une vraie image %1 (%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the file is incomplete; it may have been cut off while it was copied or downloaded</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>le fichier est incomplet&#xa0;; il a peut-être été coupé pendant une copie ou un téléchargement</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 pictures cannot be read on this computer, because Qt&apos;s reader for them is not installed</source>
        <extracomment>Why a picture could not be read; %1 is a format such as &quot;TIFF&quot;</extracomment>
        <translation>les images %1 ne peuvent pas être lues sur cet ordinateur, car le lecteur de Qt pour ce format n&apos;est pas installé</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the file does not exist</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is a folder, not a file</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is empty</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is larger than %1 MB</source>
        <extracomment>Why a picture could not be read; %1 is a number of megabytes</extracomment>
        <translation>le fichier dépasse %1 Mo</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+24"/>
        <source>the file cannot be opened (%1)</source>
        <extracomment>Why a picture could not be read; %1 is the system&apos;s reason</extracomment>
        <translation>le fichier ne peut pas être ouvert (%1)</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>it is not a picture in one of the formats JPEG, BMP, GIF, PCX, PNG, Photo CD, TIFF, TGA or EPS</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>ce n&apos;est pas une image dans l&apos;un des formats JPEG, BMP, GIF, PCX, PNG, Photo CD, TIFF, TGA ou EPS</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file cannot be read (%1)</source>
        <extracomment>Why a picture could not be read; %1 is the system&apos;s reason</extracomment>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The picture &apos;%1&apos; could not be read: %2.</source>
        <extracomment>%1 is the picture&apos;s file name, %2 the reason, such as &quot;the file is empty&quot;</extracomment>
        <translation>L&apos;image «&#xa0;%1&#xa0;» n&apos;a pas pu être lue&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>All Graphic Files</source>
        <extracomment>The first entry of a picture chooser&apos;s list of file types</extracomment>
        <translation>Tous les fichiers images</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no picture came out of it</source>
        <extracomment>Why a picture could not be read, in brackets after &quot;the file is damaged or is not a real JPEG picture&quot;</extracomment>
        <translation>aucune image n&apos;en est sortie</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+17"/>
        <source>its size could not be found</source>
        <extracomment>Why a picture could not be read, in brackets after &quot;the file is damaged or is not a real JPEG picture&quot;</extracomment>
        <translation>sa taille est introuvable</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The picture could not be saved as &apos;%1&apos;: %2.</source>
        <extracomment>%1 is the file name, %2 the reason, such as &quot;there is not enough memory&quot;</extracomment>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>there is no picture to save</source>
        <extracomment>Why a picture could not be saved</extracomment>
        <translation>il n&apos;y a pas d&apos;image à enregistrer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the quality must be between 0 and 100, not %1</source>
        <extracomment>Why a picture could not be saved; %1 is the quality asked for</extracomment>
        <translation>la qualité doit être comprise entre 0 et 100, et non %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>there is not enough memory</source>
        <extracomment>Why a picture could not be saved</extracomment>
        <translation>il n&apos;y a pas assez de mémoire</translation>
    </message>
</context>
<context>
    <name>PictureFormat</name>
    <message>
        <location filename="../../src/pictures/pictureformat.cpp" line="+120"/>
        <source>unknown</source>
        <extracomment>The name of a picture format that is not known, in &quot;not a real unknown picture&quot;</extracomment>
        <translation>inconnue</translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <location filename="../../src/page/pictureimport.cpp" line="+66"/>
        <source>All Graphic Files</source>
        <extracomment>The first entry of the picture chooser&apos;s list of file types</extracomment>
        <translation>Tous les fichiers images</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The picture &quot;%1&quot; cannot be used: it could not be read. The image block is unchanged.</source>
        <extracomment>%1 is the picture&apos;s file</extracomment>
        <translation>L&apos;image «&#xa0;%1&#xa0;» ne peut pas être utilisée&#xa0;: elle n&apos;a pas pu être lue. Le bloc Image n&apos;a pas changé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture &quot;%1&quot; cannot be used: %2 The image block is unchanged.</source>
        <extracomment>%1 is the picture&apos;s file, %2 the reason (a sentence)</extracomment>
        <translation>L&apos;image «&#xa0;%1&#xa0;» ne peut pas être utilisée&#xa0;: %2 Le bloc Image n&apos;a pas changé.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The picture could not be copied to &quot;%1&quot;: %2 The image block is unchanged.</source>
        <extracomment>%1 is where the copy was to go, %2 the system&apos;s reason</extracomment>
        <translation>L&apos;image n&apos;a pas pu être copiée vers «&#xa0;%1&#xa0;»&#xa0;: %2 Le bloc Image n&apos;a pas changé.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The picture could not be made into a JPEG (%1); the copy &quot;%2&quot; is used as it is.</source>
        <extracomment>%1 is the reason, %2 the copied picture&apos;s file</extracomment>
        <translation>L&apos;image n&apos;a pas pu être convertie en JPEG (%1)&#xa0;; la copie «&#xa0;%2&#xa0;» est utilisée telle quelle.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../../src/base/picturewords.h" line="+21"/>
        <source>Choose</source>
        <extracomment>The first of the four steps, on its badge in the toolbar: choosing a page to start from. About 9 letters fit; longer words are drawn smaller.</extracomment>
        <translation>Choisir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Build</source>
        <extracomment>The second step, on its badge in the toolbar: building the page from Web Blocks. About 9 letters fit.</extracomment>
        <translation>Construire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View</source>
        <extracomment>The third step, on its badge in the toolbar: looking at the page. About 9 letters fit.</extracomment>
        <translation>Voir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <extracomment>The fourth step, on its badge in the toolbar: uploading the page. About 9 letters fit.</extracomment>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Editor</source>
        <extracomment>The fourth badge of the toolbar when the page goes to the HTML editor instead of the Web. About 9 letters fit.</extracomment>
        <translation>Éditeur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sent!</source>
        <extracomment>The flag at the end of the toolbar, lit once the page is on the Web. About 9 letters fit.</extracomment>
        <translation>Envoyé&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paragraph</source>
        <extracomment>A Web Block on its brick (Build step) and the title of its editing panel. On the brick about 9 letters fit, longer words are drawn smaller.</extracomment>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link</source>
        <extracomment>A Web Block on its brick and the title of its panel. About 9 letters fit.</extracomment>
        <translation>Lien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <extracomment>A Web Block on its brick and the title of its panel. About 9 letters fit.</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heading</source>
        <extracomment>A Web Block on its brick and the title of its panel. About 9 letters fit.</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E-mail</source>
        <extracomment>A Web Block (a link that writes an e-mail) on its brick and the title of its panel. About 9 letters fit.</extracomment>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line</source>
        <extracomment>The Web Block that draws a horizontal line, on its brick. About 9 letters fit.</extracomment>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontal Line</source>
        <extracomment>The title of the editing panel of the line block. About 15 letters fit.</extracomment>
        <translation>Ligne horizontale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web Block</source>
        <extracomment>Small words at the right end of every block panel&apos;s title. About 10 letters fit.</extracomment>
        <translation>Bloc Web</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Full Screen</source>
        <extracomment>A button under the page on the View step: the page fills the window. About 11 letters fit.</extracomment>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal Size</source>
        <extracomment>The same button when the page fills the window: back to the normal view. About 11 letters fit.</extracomment>
        <translation>Taille normale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <extracomment>The button that ends the program. About 6 letters fit.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pick a page</source>
        <extracomment>First line of the empty template preview, &quot;Pick a page / to see it here&quot;, with an arrow to the list beside it. About 18 letters fit.</extracomment>
        <translation>Choisissez une page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>to see it here</source>
        <extracomment>Second line of &quot;Pick a page / to see it here&quot;. About 16 letters fit.</extracomment>
        <translation>pour la voir ici</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Page!</source>
        <extracomment>The person&apos;s own page on a little card among well-known sites (Send step). About 10 letters fit.</extracomment>
        <translation>Votre page&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the easy way to the Web!</source>
        <extracomment>Under the name &quot;Pavlet Express&quot; in the About box. About 30 letters fit.</extracomment>
        <translation>le Web en toute simplicité&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <location filename="../../src/base/prompter.cpp" line="+12"/>
        <source>Warning</source>
        <extracomment>The title of a message box</extracomment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <extracomment>The title of a message box</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Information</source>
        <extracomment>The title of a message box</extracomment>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm</source>
        <extracomment>The title of a message box</extracomment>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location filename="../../src/base/prompter.h" line="+32"/>
        <source>All files (*)</source>
        <extracomment>The last entry of a file chooser&apos;s list of file types</extracomment>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <location filename="../../src/shell/qtprompter.cpp" line="+137"/>
        <source>Rename</source>
        <extracomment>The title of the box that asks for a page&apos;s new name</extracomment>
        <translation>Renommer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New name:</source>
        <extracomment>The label of the box that asks for a page&apos;s new name</extracomment>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The key of the server %1 is not the one you trusted before. Someone may be pretending to be your server.

%2

Key fingerprint: %3

Trust this key for this server?</source>
        <extracomment>%1 is the server&apos;s address, %2 what was wrong with its key, %3 the key&apos;s fingerprint</extracomment>
        <translation>La clé du serveur %1 n&apos;est pas celle à laquelle vous avez fait confiance auparavant. Quelqu&apos;un se fait peut-être passer pour votre serveur.

%2

Empreinte de la clé&#xa0;: %3

Faire confiance à cette clé pour ce serveur&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The identity of the server %1 could not be verified.

%2

Key fingerprint: %3

Trust this key for this server?</source>
        <extracomment>%1 is the server&apos;s address, %2 what was wrong with its key, %3 the key&apos;s fingerprint</extracomment>
        <translation>L&apos;identité du serveur %1 n&apos;a pas pu être vérifiée.

%2

Empreinte de la clé&#xa0;: %3

Faire confiance à cette clé pour ce serveur&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <location filename="../../src/base/safesave.cpp" line="+13"/>
        <location line="+7"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file name, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ServerList</name>
    <message>
        <location filename="../../src/servers/serverlist.cpp" line="+157"/>
        <source>The server&apos;s address holds a control character, such as a line break. Please type it again without one; nothing is sent to a server until then.</source>
        <translation>L&apos;adresse du serveur contient un caractère de contrôle, comme un saut de ligne. Veuillez la retaper sans ce caractère&#xa0;; rien n&apos;est envoyé à un serveur d&apos;ici là.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s user name holds a control character, such as a line break. Please type it again without one; nothing is sent to a server until then.</source>
        <translation>L&apos;identifiant du serveur contient un caractère de contrôle, comme un saut de ligne. Veuillez le retaper sans ce caractère&#xa0;; rien n&apos;est envoyé à un serveur d&apos;ici là.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s password holds a control character, such as a line break. Please type it again without one; nothing is sent to a server until then.</source>
        <translation>Le mot de passe du serveur contient un caractère de contrôle, comme un saut de ligne. Veuillez le retaper sans ce caractère&#xa0;; rien n&apos;est envoyé à un serveur d&apos;ici là.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s directory holds a control character, such as a line break. Please type it again without one; nothing is sent to a server until then.</source>
        <translation>Le dossier du serveur contient un caractère de contrôle, comme un saut de ligne. Veuillez le retaper sans ce caractère&#xa0;; rien n&apos;est envoyé à un serveur d&apos;ici là.</translation>
    </message>
</context>
<context>
    <name>Stages</name>
    <message>
        <location filename="../../src/shell/stages.cpp" line="+79"/>
        <source>Step 1 of 4: Choose a page</source>
        <translation>Étape 1 sur 4&#xa0;: Choisir une page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 2 of 4: Build your page</source>
        <translation>Étape 2 sur 4&#xa0;: Construire votre page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 3 of 4: View your page</source>
        <translation>Étape 3 sur 4&#xa0;: Voir votre page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 4 of 4: Send your page to the web</source>
        <translation>Étape 4 sur 4&#xa0;: Envoyer votre page sur le Web</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sent! Your page is on the web</source>
        <translation>Envoyé&#xa0;! Votre page est sur le Web</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <location filename="../../src/base/stringtable.cpp" line="+23"/>
        <source>6 (Thickest)</source>
        <translation>6 (Très épais)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 (Thicker)</source>
        <translation>5 (Plus épais)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 (Thick)</source>
        <translation>4 (Épais)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 (Thin)</source>
        <translation>3 (Fin)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 (Thinner)</source>
        <translation>2 (Plus fin)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 (Thinnest)</source>
        <translation>1 (Très fin)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 (Largest)</source>
        <translation>1 (Très grand)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 (Larger)</source>
        <translation>2 (Plus grand)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 (Large)</source>
        <translation>3 (Grand)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 (Small)</source>
        <translation>4 (Petit)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 (Smaller)</source>
        <translation>5 (Plus petit)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6 (Smallest)</source>
        <translation>6 (Très petit)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[None]</source>
        <translation>[Aucun]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must first save the current document before uploading to a Web Server.</source>
        <translation>Vous devez d&apos;abord enregistrer le document en cours avant de l&apos;envoyer sur un serveur Web.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to choose a Web Server to upload your files to.</source>
        <translation>Vous devez choisir un serveur Web où envoyer vos fichiers.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before continuing, you will need to save the Pavlet Express File.</source>
        <translation>Avant de continuer, vous devez enregistrer le fichier Pavlet Express.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before continuing, you will need to save changes to the Pavlet Express File.</source>
        <translation>Avant de continuer, vous devez enregistrer les modifications du fichier Pavlet Express.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have made changes to your HTML. If you go back now, you will lose these changes. Do you want to go back?</source>
        <translation>Vous avez modifié votre HTML. Si vous revenez en arrière maintenant, vous perdrez ces modifications. Voulez-vous revenir en arrière&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save the changes to your Pavlet Express File?</source>
        <translation>Voulez-vous enregistrer les modifications de votre fichier Pavlet Express&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pavlet Express Version 1.0 Document</source>
        <translation>Document Pavlet Express version 1.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have made changes to your HTML. If you go on, you will lose these changes. Do you want to go on?</source>
        <translation>Vous avez modifié votre HTML. Si vous continuez, vous perdrez ces modifications. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document Text</source>
        <translation>Texte du document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard Link</source>
        <translation>Lien standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active Link</source>
        <translation>Lien actif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visited Link</source>
        <translation>Lien visité</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Pavlet Express</source>
        <translation>Pavlet Express</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit WWW Server List</source>
        <translation>Gérer les serveurs Web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> WWW Server to Upload to:</source>
        <translation> Serveur Web de destination&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate Web</source>
        <translation>Tourner la toile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now that you have completed your Web Page, you can upload it to your Web Server.  Once you have chosen your WWW server to upload to, simply click on the flashing Web Page and your page will be transferred to the internet.</source>
        <translation>Maintenant que votre page Web est terminée, vous pouvez l&apos;envoyer sur votre serveur Web. Une fois votre serveur Web choisi, cliquez simplement sur la page Web qui clignote&#xa0;: votre page sera transférée sur Internet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files to upload to the server:</source>
        <translation>Fichiers à envoyer au serveur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Pavlet Express Logo</source>
        <translation>Insérer le logo Pavlet Express</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to Pavlet Express, the easy way to the Web!</source>
        <translation>Bienvenue dans Pavlet Express, le chemin facile vers le Web&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can choose a pre-designed page template below, or skip straight to &apos;build your page&apos; and design your page from scratch.  (You can change any page, any time, by moving WebBlocks.)</source>
        <translation>Vous pouvez choisir ci-dessous un modèle de page tout prêt, ou passer directement à «&#xa0;construire votre page&#xa0;» et créer votre page de A à Z. (Vous pouvez modifier n&apos;importe quelle page, à tout moment, en déplaçant les blocs Web.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Web Pages:</source>
        <translation> Pages Web&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview:</source>
        <translation>Aperçu&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select your file to open.</source>
        <translation>Sélectionnez le fichier à ouvrir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill in the appropriate details to complete your Web Block.</source>
        <translation>Remplissez les champs pour compléter votre bloc Web.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag Web Blocks over, then up/down to create your page layout.</source>
        <translation>Glissez les blocs Web dans la pile, puis vers le haut ou le bas pour composer votre page.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a horizontal line for design effect.</source>
        <translation>Créez une ligne horizontale pour un effet décoratif.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you leave the boxes blank, the line will appear all the way (100%) across the page.  Lines are a good way to seperate your page contents, for example, separating a picture from some text.</source>
        <translation>Si vous laissez les cases vides, la ligne traversera toute la page (100&#xa0;%). Les lignes sont pratiques pour séparer le contenu de la page, par exemple une image et du texte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How wide is this line (as a percentage of the page)</source>
        <translation>Largeur de la ligne (en pourcentage de la page)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type your paragraph text here:</source>
        <translation>Tapez le texte du paragraphe ici&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can align this block of text to the left, center or right of the page. Just enter your paragraph text in the field below. </source>
        <translation>Vous pouvez aligner ce bloc de texte à gauche, au centre ou à droite de la page. Tapez simplement le texte du paragraphe dans le champ ci-dessous. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start new line for next block</source>
        <translation>Aller à la ligne avant le bloc suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A paragraph will appear as a block of plain text.</source>
        <translation>Un paragraphe s&apos;affiche comme un bloc de texte simple.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any text to display before the link?</source>
        <translation>Du texte à afficher avant le lien&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> What is the text to click on?</source>
        <translation> Sur quel texte faut-il cliquer&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any other text to follow this link?</source>
        <translation>Du texte à afficher après ce lien&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When readers of your page click on this link, it takes them to any web site whose URL you enter.</source>
        <translation>Quand les lecteurs de votre page cliquent sur ce lien, ils arrivent sur le site Web dont vous indiquez l&apos;URL.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source> What is the URL of the page you wish to link to?</source>
        <translation> Vers quelle page (URL) mène ce lien&#xa0;?</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>e.g. Text before link</source>
        <translation>Ex.&#xa0;: Texte avant le lien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>www.my-favourite-site.com</source>
        <translation>www.my-favourite-site.com</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text after link.</source>
        <translation>texte après le lien.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the location of your image file :</source>
        <translation>Emplacement de votre fichier image&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height :</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Width :</source>
        <translation> Largeur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text description of the image :</source>
        <translation>Texte décrivant l&apos;image&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can make this image a link to another Web Page. Just type in the URL below.</source>
        <translation>Vous pouvez faire de cette image un lien vers une autre page Web. Tapez simplement l&apos;URL ci-dessous.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add an image to your page.  Images help to liven up a Web Page.</source>
        <translation>Ajoutez une image à votre page. Les images rendent une page Web plus vivante.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The heading is the title for your page or a section of the page.</source>
        <translation>Un titre présente votre page ou une partie de la page.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heading text:</source>
        <translation>Texte du titre&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> What is the size of the heading?</source>
        <translation> Quelle est la taille du titre&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>People often use H1 (the biggest size) headings at the start, then smaler ones for the rest.  But you can use different sizes for any effects you want, anywhere you want.</source>
        <translation>On utilise souvent un titre H1 (la plus grande taille) au début, puis des titres plus petits pour la suite. Mais vous pouvez utiliser toutes les tailles que vous voulez, où vous voulez, pour l&apos;effet de votre choix.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> What is the e-mail address?</source>
        <translation> Quelle est l&apos;adresse e-mail&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> What is the text to click on for the e-mail link?</source>
        <translation> Sur quel texte cliquer pour le lien e-mail&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any other text to follow this e-mail link?</source>
        <translation>Du texte à afficher après ce lien e-mail&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any text to appear before the e-mail link?</source>
        <translation>Du texte à afficher avant le lien e-mail&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e.g. Text before</source>
        <translation>Ex.&#xa0;: Texte avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text to click on</source>
        <translation>texte à cliquer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text after.</source>
        <translation>texte après.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> When readers of your page click on this link, it pops up an e-mail screen pre-addressed to you or anyone you choose.</source>
        <translation> Quand les lecteurs de votre page cliquent sur ce lien, une fenêtre de message s&apos;ouvre, déjà adressée à vous ou à la personne de votre choix.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Web Blocks</source>
        <translation> Blocs Web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Web Block</source>
        <translation>Broyer un bloc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the Web tab to preview your page.  You can change the look by returning to &apos;Build Your Page&apos;, or click on HTML to see the code Pavlet Express has created.  If you know HTML, you can change the code to change your page.  If not - learn it right here!</source>
        <translation>Cliquez sur l&apos;onglet Web pour avoir un aperçu de votre page. Vous pouvez changer son allure en revenant à «&#xa0;construire votre page&#xa0;», ou cliquer sur HTML pour voir le code créé par Pavlet Express. Si vous connaissez le HTML, vous pouvez modifier le code pour changer votre page. Sinon, c&apos;est l&apos;occasion de l&apos;apprendre&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Styles</source>
        <translation>Modifier les styles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Title:</source>
        <translation>Titre de la page&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to toggle your preview size from normal to full screen.</source>
        <translation>Cliquez ici pour passer l&apos;aperçu de la taille normale au plein écran, et inversement.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to leave Pavlet Express.</source>
        <translation>Cliquez ici pour quitter Pavlet Express.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Make Template</source>
        <translation>Créer un &amp;modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External Preview</source>
        <translation>Aperçu dans le navigateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What&apos;s This?</source>
        <translation>Qu&apos;est-ce que c&apos;est&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;name</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the logo to visit </source>
        <translation>Cliquez sur le logo pour visiter </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the logo to view your Web Page</source>
        <translation>Cliquez sur le logo pour voir votre page Web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There has been an error previewing this site with your Web Browser.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;aperçu de ce site dans votre navigateur Web.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete the Pavlet Express file</source>
        <translation>Voulez-vous vraiment supprimer le fichier Pavlet Express</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Web Page name cannot contain any of the following characters : \/:*?&quot;&lt;&gt;|</source>
        <translation>Un nom de page Web ne peut contenir aucun des caractères suivants&#xa0;: \/:*?&quot;&lt;&gt;|</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pavlet Express has pasted the HTML code into Pavlet Professional 4. To maintain any URLs within the document it should be saved to your Pavlet Express HTML directory.</source>
        <translation>Pavlet Express a collé le code HTML dans Pavlet Professional 4. Pour conserver les URL du document, enregistrez-le dans votre dossier HTML de Pavlet Express.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pavlet Express was unable to communicate with Pavlet Professional 4. Please re-start both programs.</source>
        <translation>Pavlet Express n&apos;a pas pu communiquer avec Pavlet Professional 4. Veuillez redémarrer les deux programmes.</translation>
    </message>
</context>
<context>
    <name>StyleList</name>
    <message>
        <location filename="../../src/styles/stylelist.cpp" line="+116"/>
        <source>The style file is too short to hold a count of styles.</source>
        <translation>Le fichier des styles est trop court pour contenir le nombre de styles.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+10"/>
        <source>The style file ends inside style %1.</source>
        <extracomment>%1 is the style&apos;s place in the file</extracomment>
        <translation>Le fichier des styles s&apos;arrête au milieu du style %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Style %1 has a colour that is not a colour: &quot;%2&quot;.</source>
        <extracomment>%1 is the style&apos;s place in the file, %2 what the file holds in place of a colour</extracomment>
        <translation>Le style %1 a une couleur qui n&apos;en est pas une&#xa0;: «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TBlockPanels</name>
    <message>
        <location filename="../../src/page/blockpanels.cpp" line="+536"/>
        <source>Paragraph</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Link</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>Lien</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Image</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Heading</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>E-mail</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Line</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>Ligne</translation>
    </message>
</context>
<context>
    <name>TChoosePanel</name>
    <message>
        <location filename="../../src/documents/choosepanel.cpp" line="+83"/>
        <source>Web pages to start from</source>
        <translation>Pages Web de départ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The page templates and your own documents: choose one, then go on to Build.</source>
        <translation>Les modèles de page et vos propres documents&#xa0;: choisissez-en un, puis passez à Construire.</translation>
    </message>
</context>
<context>
    <name>TExecFile</name>
    <message>
        <location filename="../../src/html/execfile.cpp" line="+108"/>
        <source>&quot;%1&quot; is not a program.</source>
        <extracomment>Why a file could not be opened; %1 is the command line</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un programme.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No program is associated with &quot;%1&quot;.</source>
        <extracomment>Why a file could not be opened; %1 is the file</extracomment>
        <translation>Aucun programme n&apos;est associé à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 ended abnormally.</source>
        <extracomment>%1 is a program, such as a web browser</extracomment>
        <translation>%1 s&apos;est arrêté anormalement.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not open the file (exit status %2).</source>
        <extracomment>%1 is a program, such as a web browser; %2 the number it ended with</extracomment>
        <translation>%1 n&apos;a pas pu ouvrir le fichier (code de sortie %2).</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <location filename="../../src/shell/helpviewer.cpp" line="+109"/>
        <source>There is no help for this item.</source>
        <translation>Il n&apos;y a pas d&apos;aide pour cet élément.</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <location filename="../../src/shell/helpwindow.cpp" line="+32"/>
        <source>&amp;Back</source>
        <extracomment>A button of the help window: back to the page shown before</extracomment>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pavlet Express Help</source>
        <translation>Aide de Pavlet Express</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Contents</source>
        <extracomment>A button of the help window: shows the help&apos;s table of contents</extracomment>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search the help</source>
        <translation>Rechercher dans l&apos;aide</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>No topic holds these words.</source>
        <translation>Aucune rubrique ne contient ces mots.</translation>
    </message>
</context>
<context>
    <name>TLowerPanel</name>
    <message>
        <location filename="../../src/shell/lowerpanel.cpp" line="+24"/>
        <source>Full Screen</source>
        <extracomment>The name assistive technology gives the picture that toggles the full-screen preview</extracomment>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the preview of the View step over the whole window, or back in its place.</source>
        <translation>Affiche l&apos;aperçu de l&apos;étape Voir dans toute la fenêtre, ou le remet à sa place.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Exit</source>
        <extracomment>The name assistive technology gives the picture that closes the program</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pavlet Express</source>
        <extracomment>The name assistive technology gives the program&apos;s logo at the bottom of the window</extracomment>
        <translation>Pavlet Express</translation>
    </message>
</context>
<context>
    <name>TSendPanel</name>
    <message>
        <location filename="../../src/servers/sendpanel.cpp" line="+68"/>
        <source>Send every file again</source>
        <extracomment>short: a check box in the fixed-size main window, under the list of files to upload</extracomment>
        <translation>Renvoyer tous les fichiers</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Server to upload to</source>
        <translation>Serveur Web de destination</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Files to upload</source>
        <translation>Fichiers à envoyer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Upload the page</source>
        <extracomment>Read out by assistive technology for the flashing page on the Send stage</extracomment>
        <translation>Envoyer la page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The flashing page: sends your page and its pictures to the chosen server.</source>
        <translation>La page qui clignote&#xa0;: envoie votre page et ses images au serveur choisi.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Your page on the web</source>
        <extracomment>Read out by assistive technology for the person&apos;s page under the magnifying glass of the Send stage</extracomment>
        <translation>Votre page sur le Web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Web site %1</source>
        <extracomment>Read out by assistive technology for a site under the magnifying glass; %1 is its web address</extracomment>
        <translation>Site Web %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Turn the web left</source>
        <extracomment>Read out by assistive technology for the arrow at the web&apos;s lower left corner</extracomment>
        <translation>Tourner la toile vers la gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn the web right</source>
        <extracomment>Read out by assistive technology for the arrow at the web&apos;s lower right corner</extracomment>
        <translation>Tourner la toile vers la droite</translation>
    </message>
</context>
<context>
    <name>TStackWidget</name>
    <message>
        <location filename="../../src/page/stackwidget.cpp" line="+34"/>
        <source>Paragraph</source>
        <extracomment>A kind of block, in &quot;Paragraph Web Block&quot; and the names of the stack&apos;s blocks</extracomment>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link</source>
        <extracomment>A kind of block: a link to another web page</extracomment>
        <translation>Lien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <extracomment>A kind of block: a picture</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heading</source>
        <extracomment>A kind of block, in &quot;Heading Web Block&quot; and the names of the stack&apos;s blocks</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E-mail</source>
        <extracomment>A kind of block: a link that writes an e-mail</extracomment>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line</source>
        <extracomment>A kind of block: a horizontal line</extracomment>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Click to fill in this Web Block; drag it up or down to move it, or onto the shredder to delete it.
Keys: Alt+Up / Alt+Down select, Alt+Shift+Up / Alt+Shift+Down move, Alt+Delete shreds.</source>
        <translation>Cliquez pour remplir ce bloc Web&#xa0;; faites-le glisser vers le haut ou le bas pour le déplacer, ou sur le broyeur pour le supprimer.
Touches&#xa0;: Alt+Flèche haut / Alt+Flèche bas sélectionnent, Alt+Maj+Flèche haut / Alt+Maj+Flèche bas déplacent, Alt+Suppr broie.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1, block %2 of %3</source>
        <extracomment>How assistive technology names a block of the stack: its kind, its place and the number of blocks</extracomment>
        <translation>%1, bloc %2 sur %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2, block %3 of %4</source>
        <extracomment>How assistive technology names a block of the stack: its kind, what it says, its place and the number of blocks (&quot;Heading: The Family News, block 1 of 5&quot;)</extracomment>
        <translation>%1&#xa0;: %2, bloc %3 sur %4</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 Web Block: drag it into the stack on the right, or press %2 to add one below the selected block.</source>
        <extracomment>The tip of a brick of the palette; %1 is its kind (&quot;Heading&quot;), %2 its key (&quot;Alt+4&quot;)</extracomment>
        <translation>Bloc %1&#xa0;: faites-le glisser dans la pile à droite, ou appuyez sur %2 pour en ajouter un sous le bloc sélectionné.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 Web Block</source>
        <extracomment>How assistive technology names a brick of the palette; %1 is its kind (&quot;Heading&quot;)</extracomment>
        <translation>Bloc %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Drop a Web Block here to delete it (or select it and press Alt+Delete).</source>
        <translation>Déposez ici un bloc Web pour le supprimer (ou sélectionnez-le et appuyez sur Alt+Suppr).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shredder</source>
        <extracomment>How assistive technology names the shredder, where blocks are dropped to delete them</extracomment>
        <translation>Broyeur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scroll the stack</source>
        <translation>Faire défiler la pile</translation>
    </message>
</context>
<context>
    <name>TToolbar</name>
    <message>
        <location filename="../../src/shell/toolbar.cpp" line="+54"/>
        <source>Steps</source>
        <extracomment>The name assistive technology gives the toolbar of the four steps</extracomment>
        <translation>Étapes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The four steps to your web page: Choose, Build, View and Send.</source>
        <translation>Les quatre étapes vers votre page Web&#xa0;: Choisir, Construire, Voir et Envoyer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose, build, view and send your page: click a step to go there.</source>
        <translation>Choisissez, construisez, regardez et envoyez votre page&#xa0;: cliquez sur une étape pour y aller.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Build</source>
        <translation>Construire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>View</source>
        <translation>Voir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a template or one of your documents to start from (Ctrl+1).</source>
        <translation>Choisissez un modèle ou un de vos documents comme point de départ (Ctrl+1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build your page from Web Blocks (Ctrl+2).</source>
        <translation>Construisez votre page avec des blocs Web (Ctrl+2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View your page as it will look, and choose its style (Ctrl+3).</source>
        <translation>Regardez votre page telle qu&apos;elle apparaîtra, et choisissez son style (Ctrl+3).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send your page to your web server (Ctrl+4).</source>
        <translation>Envoyez votre page sur votre serveur Web (Ctrl+4).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sent!</source>
        <translation>Envoyé&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your page is on the web.</source>
        <translation>Votre page est sur le Web.</translation>
    </message>
</context>
<context>
    <name>TViewPanel</name>
    <message>
        <location filename="../../src/html/viewpanel.cpp" line="+58"/>
        <source>Make my page fit phones</source>
        <extracomment>A check box of the View step, beside the style list (short: the window has a fixed size)</extracomment>
        <translation>Adapter ma page aux téléphones</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page title</source>
        <translation>Titre de la page</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Preview of your page</source>
        <translation>Aperçu de votre page</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HTML of your page</source>
        <translation>HTML de votre page</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Makes a page for today&apos;s browsers that fits any screen, from a phone&apos;s to a desktop&apos;s, instead of the classic page.</source>
        <translation>Crée une page pour les navigateurs d&apos;aujourd&apos;hui, qui s&apos;adapte à tous les écrans, du téléphone à l&apos;ordinateur de bureau, au lieu de la page classique.</translation>
    </message>
</context>
<context>
    <name>TWizardFrame</name>
    <message>
        <location filename="../../src/wizard/wizardframe.cpp" line="+52"/>
        <source>Next &gt;&amp;&gt;</source>
        <extracomment>A wizard&apos;s button; &quot;&amp;&gt;&quot; marks the key that presses it</extracomment>
        <translation>Suivant &gt;&amp;&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;&lt;&lt; Back</source>
        <extracomment>A wizard&apos;s button</extracomment>
        <translation>&amp;&lt;&lt; Précédent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Finish</source>
        <extracomment>A wizard&apos;s button</extracomment>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <extracomment>A wizard&apos;s button</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <extracomment>A wizard&apos;s button</extracomment>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;Delete</source>
        <extracomment>A button of a wizard&apos;s list page: deletes the selected entry</extracomment>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click FINISH to return to Pavlet Express.</source>
        <extracomment>FINISH is the wizard&apos;s Finish button</extracomment>
        <translation>Cliquez sur TERMINER pour revenir à Pavlet Express.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../../src/shell/aboutbox.cpp" line="+24"/>
        <source>Copyright © 2026 the Pavlet Express developers</source>
        <translation>Copyright © 2026 les développeurs de Pavlet Express</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version %1</source>
        <extracomment>The About box&apos;s version line; %1 is the version number</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>About Pavlet Express</source>
        <translation>À propos de Pavlet Express</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>You bloody beauty plonkish!</source>
        <extracomment>A joke shown in place of the version when the secret word is typed in the About box</extracomment>
        <translation>Sacrée merveille, mon vieux&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TfrmConnectionTest</name>
    <message>
        <location filename="../../src/servers/connectiontestwindow.cpp" line="+16"/>
        <source>&amp;Details</source>
        <extracomment>A button of the Test Connection window: shows what the server itself said</extracomment>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>&amp;Close</source>
        <extracomment>The Cancel button of the Test Connection window, once the test is over</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TfrmHTMLWarn</name>
    <message>
        <location filename="../../src/html/htmlwarn.cpp" line="+13"/>
        <source>HTML Change Alert</source>
        <translation>Alerte de modification du HTML</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you make changes to your HTML directly, they will appear in your Web Page. However, if you move back to &apos;Build Your Page&apos;, these changes will be lost.</source>
        <extracomment>&apos;Build Your Page&apos; is the name of the program&apos;s second step</extracomment>
        <translation>Si vous modifiez directement votre HTML, les modifications apparaîtront dans votre page Web. Mais si vous revenez à «&#xa0;Construire votre page&#xa0;», ces modifications seront perdues.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Any changes you make here will not appear next time you load your Pavlet Express file. Do you still want to make changes to your HTML?</source>
        <translation>Les modifications faites ici n&apos;apparaîtront pas la prochaine fois que vous ouvrirez votre fichier Pavlet Express. Voulez-vous quand même modifier votre HTML&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Don&apos;t show this screen again.</source>
        <translation>Ne plus afficher cet écran.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Yes</source>
        <extracomment>A button: yes, make changes to the HTML</extracomment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;No</source>
        <extracomment>A button: no, leave the HTML as it is</extracomment>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>TfrmJoy</name>
    <message>
        <location filename="../../src/servers/joywindow.cpp" line="+29"/>
        <source>Don&apos;t show this screen again.</source>
        <translation>Ne plus afficher cet écran.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Upload Successful</source>
        <translation>Envoi réussi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;OK</source>
        <extracomment>The button that closes the congratulations window after an upload</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Congratulations, your page has been successfully uploaded to the Internet.</source>
        <translation>Félicitations, votre page a bien été envoyée sur Internet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you click on your page under the magnifying glass you can view your page using your favorite Web Browser. And after that why not rotate the web and check out the Web Pages of the people who helped you get on the Internet.</source>
        <translation>Si vous cliquez sur votre page sous la loupe, vous pouvez la voir dans votre navigateur Web préféré. Et ensuite, pourquoi ne pas faire tourner la toile pour découvrir les pages Web de ceux qui vous ont aidé à arriver sur Internet&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If for some reason you can&apos;t click on your page to go and see your page on the Web, your ISP may have a non-standard upload procedure or you don&apos;t have a Web Browser on your system.</source>
        <translation>Si, pour une raison ou une autre, vous ne pouvez pas cliquer sur votre page pour aller la voir sur le Web, c&apos;est peut-être que votre FAI a une façon particulière de recevoir les pages, ou qu&apos;aucun navigateur Web n&apos;est installé sur votre ordinateur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>In both cases you need to contact your ISP for help to see your page on the Web.</source>
        <translation>Dans les deux cas, demandez de l&apos;aide à votre FAI pour voir votre page sur le Web.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../../src/shell/mainwindow.cpp" line="+170"/>
        <source>Scroll up and down</source>
        <translation>Faire défiler verticalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll left and right</source>
        <translation>Faire défiler horizontalement</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Added: %1</source>
        <extracomment>Said by a screen reader; %1 names the block: &quot;Heading: Our news, block 2 of 5&quot;</extracomment>
        <translation>Ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Moved: %1</source>
        <extracomment>Said by a screen reader; %1 names the block where it now stands: &quot;Heading: Our news, block 3 of 5&quot;</extracomment>
        <translation>Déplacé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 block shredded. Blocks left: %2</source>
        <extracomment>Said by a screen reader; %1 is the kind of block (&quot;Heading&quot;), %2 the number of blocks left</extracomment>
        <translation>Bloc %1 broyé. Blocs restants&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TfrmSaveInfo</name>
    <message>
        <location filename="../../src/shell/saveinfo.cpp" line="+12"/>
        <source>File Save Information</source>
        <translation>Conseil d&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If this is your first Web Page, and you want it to be the default page that people see when they visit your Web Site, you should save this this file under the name &apos;Index&apos;. This will create a file called &apos;Index.html&apos; on your Web Server.</source>
        <extracomment>&apos;Index&apos; and &apos;Index.html&apos; are file names and stay as they are</extracomment>
        <translation>S&apos;il s&apos;agit de votre première page Web et que vous voulez qu&apos;elle soit la page que les gens voient d&apos;abord en visitant votre site Web, enregistrez ce fichier sous le nom «&#xa0;Index&#xa0;». Cela créera un fichier appelé «&#xa0;Index.html&#xa0;» sur votre serveur Web.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Click here for a tutorial creating links.</source>
        <translation>Cliquez ici pour apprendre à créer des liens.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Don&apos;t show this screen again.</source>
        <translation>Ne plus afficher cet écran.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;OK</source>
        <extracomment>The button that closes the save advice</extracomment>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TfrmServerWizard</name>
    <message>
        <location filename="../../src/servers/serverlist.h" line="+12"/>
        <source>Common</source>
        <extracomment>The first entry of the server wizard&apos;s list of providers: no provider&apos;s settings. The wizard&apos;s text above the list calls it &apos;Common&apos;.</extracomment>
        <translation>Common</translation>
    </message>
    <message>
        <location filename="../../src/servers/serverwizard.cpp" line="+50"/>
        <source>Enter your &apos;Login&apos; name. This name is supplied to you by your Internet Service Provider. (ISP)</source>
        <translation>Tapez votre identifiant. Il vous est donné par votre fournisseur d&apos;accès à Internet (FAI).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your password. (given to you by your ISP)</source>
        <translation>Tapez votre mot de passe (donné par votre FAI).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the Directory that your server looks in for your HTML files. (Usually www or public_html)</source>
        <translation>Tapez le dossier où votre serveur cherche vos fichiers HTML (souvent www ou public_html).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full URL for your Web Site:</source>
        <translation>Adresse complète (URL) de votre site Web&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter your GeoCities member name:</source>
        <translation>Veuillez taper votre nom de membre GeoCities&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter your GeoCities password:</source>
        <translation>Veuillez taper votre mot de passe GeoCities&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the name of your GeoCities neighbourhood: (e.g. SoHo/Studios)</source>
        <translation>Veuillez taper le nom de votre quartier GeoCities&#xa0;: (ex. SoHo/Studios)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter your GeoCities address: (e.g. 2564)</source>
        <translation>Veuillez taper votre adresse GeoCities&#xa0;: (ex. 2564)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Edit WWW Server List Wizard</source>
        <translation>Assistant des serveurs Web</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This Wizard aids you in the construction of a server list. This list is used to allow you to easily transfer your files to the internet.</source>
        <translation>Cet assistant vous aide à construire une liste de serveurs. Grâce à cette liste, vous envoyez facilement vos fichiers sur Internet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Server is a computer that is connected to the internet. This is the computer that you &apos;Logon&apos; to when you are surfing. Apart from this, there is nothing all that special about a Server. </source>
        <translation>Un serveur est un ordinateur connecté à Internet. C&apos;est l&apos;ordinateur auquel vous vous connectez quand vous surfez. À part cela, un serveur n&apos;a rien de bien particulier. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you don&apos;t know the address of your server, or are confused by all this terminology, then press the HELP button. </source>
        <extracomment>HELP is the wizard&apos;s Help button</extracomment>
        <translation>Si vous ne connaissez pas l&apos;adresse de votre serveur, ou si tous ces termes vous embrouillent, appuyez sur le bouton AIDE. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add new server details to the server list.</source>
        <translation>Ajouter un nouveau serveur à la liste des serveurs.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify server settings.</source>
        <translation>Modifier les paramètres d&apos;un serveur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete a server from the server list.</source>
        <translation>Supprimer un serveur de la liste des serveurs.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Internet Service Provider</source>
        <translation>Fournisseur d&apos;accès à Internet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pavlet Express comes preconfigured to work with a number of Internet Service Providers. By selecting your ISP from the list below, we can take care of most of those confusing upload details for you.</source>
        <translation>Pavlet Express est déjà réglé pour fonctionner avec un certain nombre de fournisseurs d&apos;accès à Internet. Si vous choisissez votre FAI dans la liste ci-dessous, nous nous occupons pour vous de la plupart des détails d&apos;envoi compliqués.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you can&apos;t see your  ISP in the list below, choose &apos;Common&apos; (the first item in the list).  Pavlet Express will try to configure your details to work with most common ISP configurations.</source>
        <extracomment>&apos;Common&apos; is the first entry of the list of providers below this text</extracomment>
        <translation>Si votre FAI ne figure pas dans la liste ci-dessous, choisissez «&#xa0;Common&#xa0;» (la première entrée de la liste). Pavlet Express essaiera de régler vos paramètres pour qu&apos;ils conviennent à la plupart des FAI.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select Internet Service Provider</source>
        <translation>Choisissez votre fournisseur d&apos;accès à Internet</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Server description</source>
        <translation>Description du serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Login name</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Advanced</source>
        <extracomment>A button of the server wizard: opens the page of the server&apos;s folder, web address and protocol</extracomment>
        <translation>A&amp;vancé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter a description for your Server e.g. My Web Server</source>
        <translation>Tapez une description pour votre serveur, par ex. Mon serveur Web</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the Server address. Usually this address is of the form:   ftp.example.net</source>
        <translation>Tapez l&apos;adresse du serveur. Elle a en général la forme&#xa0;: ftp.example.net</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+96"/>
        <source>&amp;Test Connection</source>
        <extracomment>A button of the server wizard: tries the server with the details typed, in a window of its own</extracomment>
        <translation>Tester la &amp;connexion</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Directory on the server</source>
        <translation>Dossier sur le serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web address of your pages</source>
        <translation>Adresse Web de vos pages</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Don&apos;t create directories.</source>
        <translation>Ne pas créer de dossiers.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Don&apos;t check my page&apos;s address after uploading</source>
        <translation>Ne pas vérifier l&apos;adresse de ma page après l&apos;envoi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After each upload Pavlet Express opens your page&apos;s web address to make sure the web shows the page you sent. Tick this for a server whose pages cannot be seen from this computer.</source>
        <translation>Après chaque envoi, Pavlet Express ouvre l&apos;adresse Web de votre page pour vérifier que le Web montre bien la page envoyée. Cochez cette case pour un serveur dont les pages ne sont pas visibles depuis cet ordinateur.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Advanced Server Details</source>
        <translation>Paramètres avancés du serveur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>FTP</source>
        <extracomment>A protocol&apos;s name in the server wizard&apos;s &quot;Connect with:&quot; list; most languages keep it</extracomment>
        <translation>FTP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FTP with TLS (FTPS)</source>
        <extracomment>A protocol in the server wizard&apos;s &quot;Connect with:&quot; list</extracomment>
        <translation>FTP avec TLS (FTPS)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFTP (file transfer over SSH)</source>
        <extracomment>A protocol in the server wizard&apos;s &quot;Connect with:&quot; list</extracomment>
        <translation>SFTP (transfert de fichiers par SSH)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connect with:</source>
        <extracomment>The label of the server wizard&apos;s list of protocols (FTP, FTPS, SFTP)</extracomment>
        <translation>Se connecter avec&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>To edit a server in the list below, select  the server and then click the Next button. The order of the servers in the list below, will be the same in as the Server List in &quot;Upload to Host&quot;</source>
        <translation>Pour modifier un serveur de la liste ci-dessous, sélectionnez-le puis cliquez sur le bouton Suivant. Les serveurs de la liste ci-dessous sont dans le même ordre que dans la liste «&#xa0;Serveur Web de destination&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To delete a server in the list below, select  the server and then click on the DELETE button. The order of the servers in the list below, will be the same in as the Server List in &quot;Upload to Host&quot;</source>
        <extracomment>DELETE is the wizard&apos;s Delete button</extracomment>
        <translation>Pour supprimer un serveur de la liste ci-dessous, sélectionnez-le puis cliquez sur le bouton SUPPRIMER. Les serveurs de la liste ci-dessous sont dans le même ordre que dans la liste «&#xa0;Serveur Web de destination&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To modify the address of the Server, select a server, and click NEXT</source>
        <extracomment>NEXT is the wizard&apos;s Next button</extracomment>
        <translation>Pour modifier l&apos;adresse du serveur, sélectionnez un serveur et cliquez sur SUIVANT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Servers</source>
        <translation>Serveurs</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Please enter a valid description for your server.</source>
        <translation>Veuillez taper une description valable pour votre serveur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A server&apos;s description cannot contain &quot;/&quot; or &quot;\&quot;. Please enter another description for your server.</source>
        <translation>La description d&apos;un serveur ne peut pas contenir «&#xa0;/&#xa0;» ni «&#xa0;\&#xa0;». Veuillez taper une autre description pour votre serveur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is already a server called &quot;%1&quot; in your list. Please enter another description for your server.</source>
        <extracomment>%1 is the description typed for the server</extracomment>
        <translation>Votre liste contient déjà un serveur appelé «&#xa0;%1&#xa0;». Veuillez taper une autre description pour votre serveur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a valid address for your server.</source>
        <translation>Veuillez taper une adresse valable pour votre serveur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please enter a valid login name for your server.</source>
        <translation>Veuillez taper un identifiant valable pour votre serveur.</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>WWW Server List Changed</source>
        <translation>Liste des serveurs Web modifiée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save the changes to your WWW Server List?</source>
        <translation>Voulez-vous enregistrer les modifications de votre liste des serveurs Web&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your WWW Server List could not be saved. Your changes are still in the wizard.</source>
        <translation>Votre liste des serveurs Web n&apos;a pas pu être enregistrée. Vos modifications sont toujours dans l&apos;assistant.</translation>
    </message>
</context>
<context>
    <name>TfrmSplash</name>
    <message>
        <location filename="../../src/shell/splash.cpp" line="+149"/>
        <source>Pavlet Express</source>
        <extracomment>The program&apos;s name on the splash screen (short: one line of 233 pixels)</extracomment>
        <translation>Pavlet Express</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>© 2026 the Pavlet Express team</source>
        <extracomment>On the splash screen (short: one line of 232 pixels)</extracomment>
        <translation>© 2026 l&apos;équipe Pavlet Express</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version %1</source>
        <extracomment>On the splash screen; %1 is the version number (short: one line of 232 pixels)</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pavlet Professional 4 Aware</source>
        <extracomment>On the splash screen: the program works together with the professional editor (short: one line of 232 pixels)</extracomment>
        <translation>Compatible Pavlet Professional 4</translation>
    </message>
</context>
<context>
    <name>TfrmStyleWiz</name>
    <message>
        <location filename="../../src/styles/stylewiz.cpp" line="+46"/>
        <source>Pavlet Express Style Wizard</source>
        <translation>Assistant de styles de Pavlet Express</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This Wizard helps you to create your own Styles to use with your Pavlet Express Web Pages</source>
        <translation>Cet assistant vous aide à créer vos propres styles pour vos pages Web Pavlet Express</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To create a Pavlet Express Style, you need to choose a combination of background image and text colours. Or you might just choose the colours to use without a background image.</source>
        <translation>Pour créer un style Pavlet Express, choisissez une image d&apos;arrière-plan et des couleurs de texte qui vont ensemble. Vous pouvez aussi choisir seulement les couleurs, sans image d&apos;arrière-plan.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To add a style to your list, click  NEXT.</source>
        <extracomment>NEXT is the wizard&apos;s Next button</extracomment>
        <translation>Pour ajouter un style à votre liste, cliquez sur SUIVANT.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can press the HELP button at any time if you aren&apos;t sure of anything.</source>
        <extracomment>HELP is the wizard&apos;s Help button</extracomment>
        <translation>Vous pouvez appuyer à tout moment sur le bouton AIDE si vous avez un doute.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add new Style to the Style list.</source>
        <translation>Ajouter un nouveau style à la liste des styles.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify a Style.</source>
        <translation>Modifier un style.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete a Style from the Style list.</source>
        <translation>Supprimer un style de la liste des styles.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Style name</source>
        <translation>Nom du style</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background picture</source>
        <translation>Image d&apos;arrière-plan</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose a background picture</source>
        <translation>Choisir une image d&apos;arrière-plan</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear Image</source>
        <extracomment>A button that takes the background image away from the style</extracomment>
        <translation>Effacer l&apos;image</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Background colour</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link colour</source>
        <translation>Couleur des liens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active link colour</source>
        <translation>Couleur des liens actifs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visited link colour</source>
        <translation>Couleur des liens visités</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background Properties</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Background Colour</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a background image for your style.</source>
        <translation>Choisissez une image d&apos;arrière-plan pour votre style.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text/Link Colours</source>
        <translation>Texte et liens</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sample page in this style</source>
        <translation>Page d&apos;exemple dans ce style</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter a description for your Style e.g. My Groovy Style</source>
        <translation>Tapez une description pour votre style, par ex. Mon style génial</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>To delete or move a style in the list below, select the list and then click on the DELETE button, or one of the arrows. The order of the styles in the list below will be the same in the &apos;Styles&apos; Section of your Pavlet Express preview page.</source>
        <extracomment>DELETE is the wizard&apos;s Delete button; &apos;Styles&apos; the list of styles on the View step</extracomment>
        <translation>Pour supprimer ou déplacer un style de la liste ci-dessous, sélectionnez-le puis cliquez sur le bouton SUPPRIMER ou sur l&apos;une des flèches. Les styles de la liste ci-dessous sont dans le même ordre que dans la liste «&#xa0;Styles&#xa0;» de l&apos;étape Voir.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To modify the details of the Style, select a Style, and click NEXT</source>
        <translation>Pour modifier un style, sélectionnez-le et cliquez sur SUIVANT</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Please select a Style to edit before continuing.</source>
        <translation>Veuillez sélectionner le style à modifier avant de continuer.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sorry. You must give this Style a name before you can add it to your Style List.</source>
        <translation>Désolé. Vous devez donner un nom à ce style avant de l&apos;ajouter à votre liste des styles.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Style List Changed</source>
        <translation>Liste des styles modifiée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to save the changes to your Style List?</source>
        <translation>Voulez-vous enregistrer les modifications de votre liste des styles&#xa0;?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>JPG Files (*.jpg)</source>
        <extracomment>A type of file in the chooser of a style&apos;s background picture</extracomment>
        <translation>Fichiers JPG (*.jpg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GIF Files (*.gif)</source>
        <extracomment>A type of file in the chooser of a style&apos;s background picture</extracomment>
        <translation>Fichiers GIF (*.gif)</translation>
    </message>
</context>
<context>
    <name>TfrmUpload</name>
    <message>
        <location filename="../../src/servers/uploaddialog.cpp" line="+30"/>
        <source>Uploading Files to Web Server</source>
        <translation>Envoi des fichiers au serveur Web</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload Progress:</source>
        <translation>Progression de l&apos;envoi&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upload progress</source>
        <translation>Progression de l&apos;envoi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FTP Status:</source>
        <extracomment>The label before the upload window&apos;s status line</extracomment>
        <translation>État FTP&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Cancel</source>
        <extracomment>The upload window&apos;s button: stops the upload</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Disconnected from Web Server.</source>
        <translation>Déconnecté du serveur Web.</translation>
    </message>
</context>
<context>
    <name>UploadCommand</name>
    <message>
        <location filename="../../src/app/uploadcommand.cpp" line="+67"/>
        <source>The key of the server %1 is not the one you trusted before.</source>
        <extracomment>%1 is the server&apos;s address</extracomment>
        <translation>La clé du serveur %1 n&apos;est pas celle à laquelle vous avez fait confiance auparavant.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The identity of the server %1 could not be verified.</source>
        <extracomment>%1 is the server&apos;s address</extracomment>
        <translation>L&apos;identité du serveur %1 n&apos;a pas pu être vérifiée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Key fingerprint: %1</source>
        <extracomment>%1 is the fingerprint of the server&apos;s certificate or host key</extracomment>
        <translation>Empreinte de la clé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To trust this key, upload to the server once from the Send stage of the program and answer Yes when it asks; uploads from the command line then use that choice.</source>
        <translation>Pour faire confiance à cette clé, envoyez une fois votre page à ce serveur depuis l&apos;étape Envoyer du programme et répondez Oui quand il vous le demande&#xa0;; les envois depuis la ligne de commande suivent ensuite ce choix.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--upload needs the server to send to: --upload DOCUMENT --server DESCRIPTION</source>
        <extracomment>Printed by the command line: keep --upload, --server, DOCUMENT and DESCRIPTION as they are, the words of the command line&apos;s help, which stays English</extracomment>
        <translation>--upload demande le serveur où envoyer&#xa0;: --upload DOCUMENT --server DESCRIPTION</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There is no server called &quot;%1&quot; in the server list (it is empty).</source>
        <extracomment>%1 is the server named with --server</extracomment>
        <translation>Il n&apos;y a aucun serveur appelé «&#xa0;%1&#xa0;» dans la liste des serveurs (elle est vide).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no server called &quot;%1&quot; in the server list; it holds %2.</source>
        <extracomment>%1 is the server named with --server, %2 the names in the list, each in quotes, with commas between</extracomment>
        <translation>Il n&apos;y a aucun serveur appelé «&#xa0;%1&#xa0;» dans la liste des serveurs&#xa0;; elle contient %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cannot replace the link %1 with the page.</source>
        <extracomment>%1 is the page&apos;s file, a symbolic link where the page is to be written</extracomment>
        <translation>Impossible de remplacer le lien %1 par la page.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Not sent, it lies outside the page&apos;s folder: %1</source>
        <extracomment>%1 is a file the page refers to</extracomment>
        <translation>Non envoyé (hors du dossier de la page)&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>UploadSession</name>
    <message>
        <location filename="../../src/servers/uploadsession.cpp" line="+51"/>
        <source>the server refused it</source>
        <extracomment>Why a file did not arrive, after its name and a colon</extracomment>
        <translation>le serveur l&apos;a refusé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server has no room left for it</source>
        <translation>le serveur n&apos;a plus de place pour lui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it could not be read on this computer</source>
        <translation>il n&apos;a pas pu être lu sur cet ordinateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server stopped answering</source>
        <translation>le serveur a cessé de répondre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its name cannot be sent</source>
        <translation>son nom ne peut pas être envoyé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the connection was lost while it was being sent</source>
        <translation>la connexion a été perdue pendant son envoi</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The server&apos;s identity was not confirmed, so nothing was sent.</source>
        <translation>L&apos;identité du serveur n&apos;a pas été confirmée&#xa0;: rien n&apos;a donc été envoyé.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Checking your page at %1...</source>
        <extracomment>The upload&apos;s status line: the page is fetched from the web; %1 is its web address</extracomment>
        <translation>Vérification de votre page à l&apos;adresse %1...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The check of your page&apos;s address was cancelled.</source>
        <translation>La vérification de l&apos;adresse de votre page a été annulée.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+12"/>
        <source>Connecting to %1</source>
        <extracomment>The upload&apos;s status line; %1 is the server&apos;s address</extracomment>
        <translation>Connexion à %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Couldn&apos;t log in.  Please check that the Login and Password are correct.</source>
        <translation>Connexion impossible. Vérifiez que l&apos;identifiant et le mot de passe sont corrects.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Couldn&apos;t change to the specified directory.<byte value="xd"/>
Please check your directory details and try again.</source>
        <translation>Impossible d&apos;accéder au dossier indiqué.<byte value="xd"/>
Vérifiez le nom du dossier et réessayez.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+215"/>
        <source>%1: %2.</source>
        <extracomment>A file that did not arrive: %1 is its name, %2 why (such as &quot;the server refused it&quot;)</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="-212"/>
        <source>The server said: %1</source>
        <extracomment>After the reason a file did not arrive; %1 is the server&apos;s own reply, such as &quot;550 Permission denied&quot;</extracomment>
        <translation>Le serveur a répondu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The server would not rename files (%1), so they are sent straight over the old ones.</source>
        <extracomment>The upload&apos;s status line; %1 is the server&apos;s reply to the rename</extracomment>
        <translation>Le serveur refuse de renommer les fichiers (%1)&#xa0;: ils sont donc envoyés directement par-dessus les anciens.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Removing %1, left unfinished by an earlier upload...</source>
        <extracomment>The upload&apos;s status line; %1 is the name of a half-sent file on the server</extracomment>
        <translation>Suppression de %1, laissé inachevé par un envoi précédent...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Uploading files to Web Server...</source>
        <translation>Envoi des fichiers au serveur Web...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>An error has occurred uploading the files to your Web server.<byte value="xd"/>
<byte value="xd"/>
The page %1 could not be read on this computer (%2), so nothing was sent.</source>
        <extracomment>%1 is the page&apos;s file name, %2 why it could not be read</extracomment>
        <translation>Une erreur s&apos;est produite pendant l&apos;envoi des fichiers sur votre serveur Web.<byte value="xd"/>
<byte value="xd"/>
La page %1 n&apos;a pas pu être lue sur cet ordinateur (%2)&#xa0;: rien n&apos;a donc été envoyé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+145"/>
        <source>Upload failed.</source>
        <translation>Échec de l&apos;envoi.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 unchanged file was not sent again.</source>
        <extracomment>The upload&apos;s status line; %1 is the number 1</extracomment>
        <translation>%1 fichier inchangé n&apos;a pas été renvoyé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 unchanged files were not sent again.</source>
        <extracomment>The upload&apos;s status line; %1 is a number greater than one</extracomment>
        <translation>%1 fichiers inchangés n&apos;ont pas été renvoyés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disconnecting from Web Server...</source>
        <translation>Déconnexion du serveur Web...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An error has occurred uploading the files to your Web server.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <extracomment>%1 is the list of files that did not arrive, one a line, each with why</extracomment>
        <translation>Une erreur s&apos;est produite pendant l&apos;envoi des fichiers sur votre serveur Web.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Upload Completed, but some files were not sent.</source>
        <translation>Envoi terminé, mais certains fichiers n&apos;ont pas été envoyés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your page was sent, but these files were not, because they lie outside the page&apos;s folder:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <extracomment>%1 is the list of files left out, one a line</extracomment>
        <translation>Votre page a été envoyée, mais pas ces fichiers, car ils se trouvent hors du dossier de la page&#xa0;:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Upload Completed.</source>
        <translation>Envoi terminé.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Connection to Web Server cancelled.</source>
        <translation>Connexion au serveur Web annulée.</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <location filename="../../src/html/webaddress.cpp" line="+42"/>
        <source>There is no folder for the page that opens the address.</source>
        <translation>Il n&apos;y a pas de dossier où mettre la page qui ouvre l&apos;adresse.</translation>
    </message>
</context>
</TS>
