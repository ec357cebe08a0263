<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../src/app/commandline.cpp" line="+43"/>
        <source>Warning: the style list is damaged (%1); the styles before the damage are used.</source>
        <extracomment>Printed by the command line; %1 says what is wrong with the style list</extracomment>
        <translation>Warnung: Die Stilliste ist beschädigt (%1); die Stile vor der beschädigten Stelle werden verwendet.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Warning: %1: %2 The %3 blocks before the damage were read.</source>
        <extracomment>Printed by the command line: %1 is the document, %2 what is wrong with it (a sentence), %3 a number</extracomment>
        <translation>Warnung: %1: %2 Die %3 Blöcke vor der beschädigten Stelle wurden gelesen.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cannot write the page to standard output.</source>
        <translation>Die Seite kann nicht in die Standardausgabe geschrieben werden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>--resave needs the document to read and the file to write: --resave DOCUMENT OUTPUT</source>
        <extracomment>Printed by the command line: keep --resave, DOCUMENT and OUTPUT as they are, the words of the command line&apos;s help, which stays English</extracomment>
        <translation>--resave braucht das Dokument, das gelesen wird, und die Datei, die geschrieben wird: --resave DOCUMENT OUTPUT</translation>
    </message>
</context>
<context>
    <name>ConnectionTest</name>
    <message>
        <location filename="../../src/servers/connectiontest.cpp" line="+34"/>
        <source>Everything works</source>
        <extracomment>The outcome of Test Connection in the server wizard: the last step, and in bold under the steps, each time with a full stop after it</extracomment>
        <translation>Alles funktioniert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The details hold a character a server cannot take</source>
        <translation>Die Angaben enthalten ein Zeichen, das ein Server nicht annehmen kann</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server not found</source>
        <translation>Server nicht gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server did not answer</source>
        <translation>Der Server hat nicht geantwortet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s identity was not confirmed</source>
        <translation>Die Identität des Servers wurde nicht bestätigt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login or password not accepted</source>
        <translation>Anmeldename oder Passwort nicht angenommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That folder does not exist</source>
        <translation>Diesen Ordner gibt es nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may not write in that folder</source>
        <translation>Sie dürfen nicht in diesen Ordner schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The test file could not be removed from the server</source>
        <translation>Die Testdatei konnte nicht vom Server entfernt werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The test file was written, but the web address does not show it. The folder on the server may not be the one your web host publishes</source>
        <translation>Die Testdatei wurde geschrieben, aber die Webadresse zeigt sie nicht. Der Ordner auf dem Server ist vielleicht nicht der, den Ihr Anbieter ins Web stellt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The test file was written, but the web address could not be reached</source>
        <translation>Die Testdatei wurde geschrieben, aber die Webadresse war nicht erreichbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The test was cancelled</source>
        <translation>Der Test wurde abgebrochen</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Connecting to %1 and logging in...</source>
        <extracomment>A step of Test Connection in the server wizard; %1 is the server&apos;s address</extracomment>
        <translation>Verbindung mit %1 und Anmeldung...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Logged in.</source>
        <translation>Angemeldet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Going to the folder %1...</source>
        <extracomment>A step of Test Connection; %1 is the folder on the server</extracomment>
        <translation>Wechsel in den Ordner %1...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Writing a small test file...</source>
        <translation>Eine kleine Testdatei wird geschrieben...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reading its size back...</source>
        <extracomment>A step of Test Connection: the size of the test file just written is asked of the server</extracomment>
        <translation>Die Größe der Datei wird abgefragt...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server kept %1 of the %2 bytes sent.</source>
        <extracomment>%1 and %2 are numbers of bytes</extracomment>
        <translation>Der Server hat %1 der %2 gesendeten Bytes behalten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for it at %1...</source>
        <extracomment>A step of Test Connection: the test file is fetched from the web; %1 is its web address</extracomment>
        <translation>Die Datei wird unter %1 gesucht...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deleting the test file...</source>
        <translation>Die Testdatei wird gelöscht...</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <location filename="../../src/documents/documentcommands.cpp" line="+30"/>
        <source>Pavlet Express Files (*.pve)</source>
        <extracomment>A type of file in the file chooser</extracomment>
        <translation>Pavlet Express-Dateien (*.pve)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pavlet Express Template (*.pvt)</source>
        <extracomment>A type of file in the file chooser</extracomment>
        <translation>Pavlet Express-Vorlage (*.pvt)</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it</extracomment>
        <translation>„%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is damaged. %2 The %3 blocks before the damage have been opened.</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it, %3 a number of blocks</extracomment>
        <translation>„%1“ ist beschädigt. %2 Die %3 Blöcke vor der beschädigten Stelle wurden geöffnet.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The template &quot;%1&quot; cannot be opened. %2</source>
        <extracomment>%1 is the template&apos;s file name, %2 what is wrong with it</extracomment>
        <translation>Die Vorlage „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>%1 (skipped: outside the page&apos;s folder)</source>
        <extracomment>An entry of the list of files to upload; %1 is the file&apos;s name</extracomment>
        <translation>%1 (ausgelassen: außerhalb des Ordners der Seite)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 &quot;%2&quot;?</source>
        <extracomment>%1 is the question &quot;Are you sure you want to delete the Pavlet Express file&quot;, %2 the file&apos;s name</extracomment>
        <translation>%1 „%2“?</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;: a file of that name is already there.</source>
        <extracomment>%1 is the page&apos;s name, %2 the new name</extracomment>
        <translation>„%1“ kann nicht in „%2“ umbenannt werden: Eine Datei mit diesem Namen gibt es dort schon.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;: the folder it is in cannot be written.</source>
        <extracomment>%1 is the page&apos;s name, %2 the new name</extracomment>
        <translation>„%1“ kann nicht in „%2“ umbenannt werden: In ihren Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;: that name cannot be used for a file (%3).</source>
        <extracomment>%1 is the page&apos;s name, %2 the new name, %3 the system&apos;s reason</extracomment>
        <translation>„%1“ kann nicht in „%2“ umbenannt werden: Dieser Name ist für eine Datei nicht möglich (%3).</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <location filename="../../src/documents/documentfile.cpp" line="+133"/>
        <source>This is not a Pavlet Express document.</source>
        <translation>Dies ist kein Pavlet Express-Dokument.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This Pavlet Express document has no readable version number.</source>
        <translation>Dieses Pavlet Express-Dokument hat keine lesbare Versionsnummer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This Pavlet Express document was made by version %1, which this program cannot read.</source>
        <extracomment>%1 is a version number such as &quot;2.00&quot;</extracomment>
        <translation>Dieses Pavlet Express-Dokument wurde mit Version %1 erstellt, die dieses Programm nicht lesen kann.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The document ends too early, in the style name.</source>
        <translation>Das Dokument endet zu früh, im Namen des Stils.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The document ends too early, in the page title.</source>
        <translation>Das Dokument endet zu früh, im Seitentitel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The document ends too early, in the number of blocks.</source>
        <translation>Das Dokument endet zu früh, in der Anzahl der Blöcke.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The document holds fewer blocks than it says (%1 of %2).</source>
        <extracomment>%1 is the number of blocks found, %2 the number the document gives</extracomment>
        <translation>Das Dokument enthält weniger Blöcke, als es angibt (%1 von %2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Block %1 of the document is of an unknown kind (%2).</source>
        <extracomment>%1 is the block&apos;s place in the document, %2 the number of its kind</extracomment>
        <translation>Block %1 des Dokuments ist von unbekannter Art (%2).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The document ends too early, in block %1.</source>
        <extracomment>%1 is the block&apos;s place in the document</extracomment>
        <translation>Das Dokument endet zu früh, in Block %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file name, %2 the system&apos;s reason</extracomment>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file name, %2 the system&apos;s reason</extracomment>
        <translation>„%1“ kann nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>EpsRenderer</name>
    <message>
        <location filename="../../src/pictures/epsrenderer.cpp" line="+78"/>
        <source>the file ends inside its header</source>
        <extracomment>Why an EPS picture could not be read</extracomment>
        <translation>die Datei endet mitten in ihrem Kopfteil</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the file is incomplete; it may have been cut off while it was copied or downloaded</source>
        <extracomment>Why an EPS picture could not be read</extracomment>
        <translation>die Datei ist unvollständig; vielleicht wurde sie beim Kopieren oder Herunterladen abgeschnitten</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>it does not say how large it is (it has no %%BoundingBox line)</source>
        <extracomment>Why an EPS picture could not be read; %%BoundingBox is a word of the file and stays as it is</extracomment>
        <translation>es gibt nicht an, wie groß es ist (ihm fehlt die Zeile %%BoundingBox)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its %%BoundingBox line gives a size that is empty or too large</source>
        <extracomment>Why an EPS picture could not be read; %%BoundingBox is a word of the file and stays as it is</extracomment>
        <translation>seine Zeile %%BoundingBox gibt eine Größe an, die leer oder zu groß ist</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>EPS pictures are drawn by Ghostscript, which is not installed</source>
        <extracomment>Why an EPS picture could not be read</extracomment>
        <translation>EPS-Bilder werden von Ghostscript gezeichnet, und Ghostscript ist nicht installiert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no temporary folder could be made (%1)</source>
        <extracomment>Why an EPS picture could not be read; %1 is the system&apos;s reason</extracomment>
        <translation>es konnte kein temporärer Ordner angelegt werden (%1)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Ghostscript could not be started (%1)</source>
        <extracomment>Why an EPS picture could not be read; %1 is the system&apos;s reason</extracomment>
        <translation>Ghostscript konnte nicht gestartet werden (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>drawing it took longer than %1 seconds</source>
        <extracomment>Why an EPS picture could not be read; %1 is a number of seconds</extracomment>
        <translation>das Zeichnen dauerte länger als %1 Sekunden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ghostscript could not draw it</source>
        <extracomment>Why an EPS picture could not be read</extracomment>
        <translation>Ghostscript konnte es nicht zeichnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ghostscript could not draw it (%1)</source>
        <extracomment>Why an EPS picture could not be read; %1 is Ghostscript&apos;s own error line</extracomment>
        <translation>Ghostscript konnte es nicht zeichnen (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ghostscript&apos;s drawing could not be read (%1)</source>
        <extracomment>Why an EPS picture could not be read; %1 is the picture reader&apos;s reason</extracomment>
        <translation>das von Ghostscript gezeichnete Bild konnte nicht gelesen werden (%1)</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <location filename="../../src/servers/ftpclient.cpp" line="+67"/>
        <source>The server&apos;s address, user name or password holds a control character (such as a line break), so it was not sent to the server.</source>
        <translation>Die Adresse des Servers, der Anmeldename oder das Passwort enthält ein Steuerzeichen (etwa einen Zeilenumbruch) und wurde deshalb nicht an den Server gesendet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directory holds a control character (such as a line break), so it was not sent to the server.</source>
        <translation>Das Verzeichnis enthält ein Steuerzeichen (etwa einen Zeilenumbruch) und wurde deshalb nicht an den Server gesendet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file name holds a control character (such as a line break), so it was not sent to the server.</source>
        <translation>Der Dateiname enthält ein Steuerzeichen (etwa einen Zeilenumbruch) und wurde deshalb nicht an den Server gesendet.</translation>
    </message>
    <message>
        <location line="+261"/>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is a file on this computer, %2 why it cannot be read</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <location filename="../../src/shell/helpbook.cpp" line="+207"/>
        <source>More about this in %1.</source>
        <extracomment>Below the first paragraph of a long help topic in a what&apos;s-this pop-up; %1 is the Help menu&apos;s item &quot;Help Topics&quot;</extracomment>
        <translation>Mehr dazu unter %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pavlet Express Help</source>
        <translation>Pavlet Express-Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a topic below, or type a word into the search box.</source>
        <translation>Wählen Sie unten ein Thema aus, oder tippen Sie ein Wort in das Suchfeld.</translation>
    </message>
</context>
<context>
    <name>LiveCheck</name>
    <message>
        <location filename="../../src/servers/livecheck.cpp" line="+63"/>
        <source>the web could not be reached from this program</source>
        <extracomment>Why a page&apos;s web address could not be checked: put in brackets after a sentence</extracomment>
        <translation>das Web ist von diesem Programm aus nicht erreichbar</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>cancelled</source>
        <extracomment>Why a page&apos;s web address could not be checked: the person cancelled; put in brackets after a sentence</extracomment>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the server answered with status %1</source>
        <extracomment>Why a web address shows another page: %1 is an HTTP status such as 404; put in brackets after a sentence</extracomment>
        <translation>der Server antwortete mit Status %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its page lacks the line &quot;%1&quot;</source>
        <extracomment>Why a web address shows another page: %1 is a line of the page sent; put in brackets after a sentence</extracomment>
        <translation>der Seite dort fehlt die Zeile „%1“</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Your page is live at %1</source>
        <extracomment>The upload&apos;s status line after the check of the page&apos;s web address; %1 is the address</extracomment>
        <translation>Ihre Seite ist online unter %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your page was uploaded, but %1 shows a different page. The folder on the server may not be the one your web host publishes: check the server&apos;s folder in Edit WWW Server List (%2)</source>
        <extracomment>%1 is the page&apos;s web address, %2 what differs. &quot;Edit WWW Server List&quot; is the Send stage&apos;s button</extracomment>
        <translation>Ihre Seite wurde hochgeladen, aber %1 zeigt eine andere Seite. Der Ordner auf dem Server ist vielleicht nicht der, den Ihr Anbieter ins Web stellt: Prüfen Sie das Verzeichnis des Servers unter „Serverliste bearbeiten“ (%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your page was uploaded, but %1 could not be reached (%2)</source>
        <extracomment>%1 is the page&apos;s web address, %2 why it could not be reached</extracomment>
        <translation>Ihre Seite wurde hochgeladen, aber %1 war nicht erreichbar (%2)</translation>
    </message>
</context>
<context>
    <name>MagickCodec</name>
    <message>
        <location filename="../../src/pictures/magickcodec.cpp" line="+106"/>
        <source>the picture&apos;s data could not be decoded</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>die Daten des Bildes konnten nicht entschlüsselt werden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>there is not enough memory for it</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>dafür ist nicht genug Speicher frei</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <location filename="../../src/shell/mainmenus.cpp" line="+43"/>
        <source>Sounds</source>
        <extracomment>An item of the File menu that switches the program&apos;s sounds on and off</extracomment>
        <translation>Töne</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Edit</source>
        <extracomment>A menu of the main window&apos;s menu bar</extracomment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Takes back the last change to your page: a block added, moved or shredded, a text typed, a style chosen. Undo again to go further back.</source>
        <translation>Nimmt die letzte Änderung an Ihrer Seite zurück: einen hinzugefügten, verschobenen oder geschredderten Block, getippten Text, einen gewählten Stil. Wählen Sie „Rückgängig“ noch einmal, um weiter zurückzugehen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Does again the change you last took back with Undo.</source>
        <translation>Macht die Änderung erneut, die Sie zuletzt mit „Rückgängig“ zurückgenommen haben.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Language</source>
        <extracomment>A submenu of the Help menu that lists the languages the program speaks</extracomment>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Undo</source>
        <extracomment>The Edit menu&apos;s Undo item while there is nothing to undo</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s Undo item; %1 is the step it takes back, such as &quot;Move Heading&quot;</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo</source>
        <extracomment>The Edit menu&apos;s Redo item while there is nothing to redo</extracomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo %1</source>
        <extracomment>The Edit menu&apos;s Redo item; %1 is the step it does again, such as &quot;Move Heading&quot;</extracomment>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
</context>
<context>
    <name>PageHistory</name>
    <message>
        <location filename="../../src/page/pagehistory.cpp" line="+16"/>
        <source>Paragraph</source>
        <extracomment>A kind of block, named in the Edit menu&apos;s steps (&quot;Move Paragraph&quot;)</extracomment>
        <translation>Absatz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link</source>
        <extracomment>A kind of block: a link to another web page, named in the Edit menu&apos;s steps (&quot;Move Link&quot;)</extracomment>
        <translation>Link</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <extracomment>A kind of block: a picture, named in the Edit menu&apos;s steps (&quot;Move Image&quot;)</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heading</source>
        <extracomment>A kind of block, named in the Edit menu&apos;s steps (&quot;Move Heading&quot;)</extracomment>
        <translation>Überschrift</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E-mail</source>
        <extracomment>A kind of block: a link that writes an e-mail, named in the Edit menu&apos;s steps (&quot;Move E-mail&quot;)</extracomment>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line</source>
        <extracomment>A kind of block: a horizontal line, named in the Edit menu&apos;s steps (&quot;Move Line&quot;)</extracomment>
        <translation>Linie</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Add %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo; %1 is a kind of block, such as &quot;Heading&quot;</extracomment>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo; %1 is a kind of block, such as &quot;Heading&quot;</extracomment>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shred %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo: a block thrown into the shredder; %1 is a kind of block</extracomment>
        <translation>%1 schreddern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo; %1 is a kind of block, such as &quot;Heading&quot;</extracomment>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Align %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo; %1 is a kind of block, such as &quot;Heading&quot;</extracomment>
        <translation>%1 ausrichten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New Line After %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo: the &quot;start new line&quot; button; %1 is a kind of block</extracomment>
        <translation>Neue Zeile nach %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose Picture</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo</extracomment>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change Page Title</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo</extracomment>
        <translation>Seitentitel ändern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose Style</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo</extracomment>
        <translation>Stil auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Logo Box</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo: the box that puts the program&apos;s logo on the page</extracomment>
        <translation>Logo-Feld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit HTML</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo: hand edits in the HTML view</extracomment>
        <translation>HTML bearbeiten</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <location filename="../../src/base/paths.cpp" line="+185"/>
        <source>%1 is no folder</source>
        <extracomment>Why a folder for temporary files cannot be had; %1 is a folder</extracomment>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 can be changed by other accounts</source>
        <translation>%1 kann von anderen Konten geändert werden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be made (%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is a link or no folder</source>
        <translation>%1 ist ein Link oder kein Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be opened (%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 belongs to another account</source>
        <translation>%1 gehört einem anderen Konto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is open to other accounts</source>
        <translation>%1 ist für andere Konten offen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be made</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>There is no folder of your own for temporary files.</source>
        <translation>Es gibt keinen eigenen Ordner für temporäre Dateien.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No folder of your own for temporary files: %1.</source>
        <extracomment>%1 is one or more reasons such as &quot;/run/user/1000 belongs to another account&quot;</extracomment>
        <translation>Kein eigener Ordner für temporäre Dateien: %1.</translation>
    </message>
</context>
<context>
    <name>PhonePage</name>
    <message>
        <location filename="../../src/html/phonepage.cpp" line="+217"/>
        <source>Made with Pavlet Express</source>
        <translation>Erstellt mit Pavlet Express</translation>
    </message>
</context>
<context>
    <name>PictureComponent</name>
    <message>
        <location filename="../../src/pictures/picturecomponent.cpp" line="+74"/>
        <source>it is too large (%1 × %2 pixels; this program takes pictures of up to %3 million pixels)</source>
        <extracomment>Why a picture could not be read; %1 × %2 is its size in pixels, %3 the largest number of millions</extracomment>
        <translation>es ist zu groß (%1 × %2 Pixel; dieses Programm nimmt Bilder bis zu %3 Millionen Pixel)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it is too large for this program (%1)</source>
        <extracomment>Why a picture could not be read; %1 is the imaging library&apos;s own words</extracomment>
        <translation>es ist zu groß für dieses Programm (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is damaged or is not a real %1 picture (%2)</source>
        <extracomment>Why a picture could not be read; %1 is a format such as &quot;JPEG&quot;, %2 the reader&apos;s own words</extracomment>
        <translation>die Datei ist beschädigt oder kein echtes Bild im Format %1 (%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the file is incomplete; it may have been cut off while it was copied or downloaded</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>die Datei ist unvollständig; vielleicht wurde sie beim Kopieren oder Herunterladen abgeschnitten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 pictures cannot be read on this computer, because Qt&apos;s reader for them is not installed</source>
        <extracomment>Why a picture could not be read; %1 is a format such as &quot;TIFF&quot;</extracomment>
        <translation>%1-Bilder können auf diesem Computer nicht gelesen werden, weil das Qt-Modul zum Lesen dieses Formats nicht installiert ist</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the file does not exist</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is a folder, not a file</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is empty</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is larger than %1 MB</source>
        <extracomment>Why a picture could not be read; %1 is a number of megabytes</extracomment>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+24"/>
        <source>the file cannot be opened (%1)</source>
        <extracomment>Why a picture could not be read; %1 is the system&apos;s reason</extracomment>
        <translation>die Datei kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>it is not a picture in one of the formats JPEG, BMP, GIF, PCX, PNG, Photo CD, TIFF, TGA or EPS</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>es ist kein Bild in einem der Formate JPEG, BMP, GIF, PCX, PNG, Photo CD, TIFF, TGA oder EPS</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file cannot be read (%1)</source>
        <extracomment>Why a picture could not be read; %1 is the system&apos;s reason</extracomment>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The picture &apos;%1&apos; could not be read: %2.</source>
        <extracomment>%1 is the picture&apos;s file name, %2 the reason, such as &quot;the file is empty&quot;</extracomment>
        <translation>Das Bild „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>All Graphic Files</source>
        <extracomment>The first entry of a picture chooser&apos;s list of file types</extracomment>
        <translation>Alle Bilddateien</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no picture came out of it</source>
        <extracomment>Why a picture could not be read, in brackets after &quot;the file is damaged or is not a real JPEG picture&quot;</extracomment>
        <translation>es ergab kein Bild</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+17"/>
        <source>its size could not be found</source>
        <extracomment>Why a picture could not be read, in brackets after &quot;the file is damaged or is not a real JPEG picture&quot;</extracomment>
        <translation>seine Größe war nicht festzustellen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The picture could not be saved as &apos;%1&apos;: %2.</source>
        <extracomment>%1 is the file name, %2 the reason, such as &quot;there is not enough memory&quot;</extracomment>
        <translation>Das Bild konnte nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>there is no picture to save</source>
        <extracomment>Why a picture could not be saved</extracomment>
        <translation>es gibt kein Bild zum Speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the quality must be between 0 and 100, not %1</source>
        <extracomment>Why a picture could not be saved; %1 is the quality asked for</extracomment>
        <translation>die Qualität muss zwischen 0 und 100 liegen, nicht bei %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>there is not enough memory</source>
        <extracomment>Why a picture could not be saved</extracomment>
        <translation>es ist nicht genug Speicher frei</translation>
    </message>
</context>
<context>
    <name>PictureFormat</name>
    <message>
        <location filename="../../src/pictures/pictureformat.cpp" line="+120"/>
        <source>unknown</source>
        <extracomment>The name of a picture format that is not known, in &quot;not a real unknown picture&quot;</extracomment>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <location filename="../../src/page/pictureimport.cpp" line="+66"/>
        <source>All Graphic Files</source>
        <extracomment>The first entry of the picture chooser&apos;s list of file types</extracomment>
        <translation>Alle Bilddateien</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The picture &quot;%1&quot; cannot be used: it could not be read. The image block is unchanged.</source>
        <extracomment>%1 is the picture&apos;s file</extracomment>
        <translation>Das Bild „%1“ kann nicht verwendet werden: Es konnte nicht gelesen werden. Der Bild-Block bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture &quot;%1&quot; cannot be used: %2 The image block is unchanged.</source>
        <extracomment>%1 is the picture&apos;s file, %2 the reason (a sentence)</extracomment>
        <translation>Das Bild „%1“ kann nicht verwendet werden: %2 Der Bild-Block bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The picture could not be copied to &quot;%1&quot;: %2 The image block is unchanged.</source>
        <extracomment>%1 is where the copy was to go, %2 the system&apos;s reason</extracomment>
        <translation>Das Bild konnte nicht nach „%1“ kopiert werden: %2 Der Bild-Block bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The picture could not be made into a JPEG (%1); the copy &quot;%2&quot; is used as it is.</source>
        <extracomment>%1 is the reason, %2 the copied picture&apos;s file</extracomment>
        <translation>Das Bild konnte nicht in ein JPEG umgewandelt werden (%1); die Kopie „%2“ wird so verwendet, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../../src/base/picturewords.h" line="+21"/>
        <source>Choose</source>
        <extracomment>The first of the four steps, on its badge in the toolbar: choosing a page to start from. About 9 letters fit; longer words are drawn smaller.</extracomment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Build</source>
        <extracomment>The second step, on its badge in the toolbar: building the page from Web Blocks. About 9 letters fit.</extracomment>
        <translation>Bauen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View</source>
        <extracomment>The third step, on its badge in the toolbar: looking at the page. About 9 letters fit.</extracomment>
        <translation>Ansehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <extracomment>The fourth step, on its badge in the toolbar: uploading the page. About 9 letters fit.</extracomment>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Editor</source>
        <extracomment>The fourth badge of the toolbar when the page goes to the HTML editor instead of the Web. About 9 letters fit.</extracomment>
        <translation>Editor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sent!</source>
        <extracomment>The flag at the end of the toolbar, lit once the page is on the Web. About 9 letters fit.</extracomment>
        <translation>Gesendet!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paragraph</source>
        <extracomment>A Web Block on its brick (Build step) and the title of its editing panel. On the brick about 9 letters fit, longer words are drawn smaller.</extracomment>
        <translation>Absatz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link</source>
        <extracomment>A Web Block on its brick and the title of its panel. About 9 letters fit.</extracomment>
        <translation>Link</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <extracomment>A Web Block on its brick and the title of its panel. About 9 letters fit.</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heading</source>
        <extracomment>A Web Block on its brick and the title of its panel. About 9 letters fit.</extracomment>
        <translation>Überschrift</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E-mail</source>
        <extracomment>A Web Block (a link that writes an e-mail) on its brick and the title of its panel. About 9 letters fit.</extracomment>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line</source>
        <extracomment>The Web Block that draws a horizontal line, on its brick. About 9 letters fit.</extracomment>
        <translation>Linie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontal Line</source>
        <extracomment>The title of the editing panel of the line block. About 15 letters fit.</extracomment>
        <translation>Horizontale Linie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web Block</source>
        <extracomment>Small words at the right end of every block panel&apos;s title. About 10 letters fit.</extracomment>
        <translation>Web-Block</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Full Screen</source>
        <extracomment>A button under the page on the View step: the page fills the window. About 11 letters fit.</extracomment>
        <translation>Vollbild</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal Size</source>
        <extracomment>The same button when the page fills the window: back to the normal view. About 11 letters fit.</extracomment>
        <translation>Normalgröße</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <extracomment>The button that ends the program. About 6 letters fit.</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pick a page</source>
        <extracomment>First line of the empty template preview, &quot;Pick a page / to see it here&quot;, with an arrow to the list beside it. About 18 letters fit.</extracomment>
        <translation>Seite auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>to see it here</source>
        <extracomment>Second line of &quot;Pick a page / to see it here&quot;. About 16 letters fit.</extracomment>
        <translation>und hier ansehen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Page!</source>
        <extracomment>The person&apos;s own page on a little card among well-known sites (Send step). About 10 letters fit.</extracomment>
        <translation>Ihre Seite!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the easy way to the Web!</source>
        <extracomment>Under the name &quot;Pavlet Express&quot; in the About box. About 30 letters fit.</extracomment>
        <translation>der einfache Weg ins Web!</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <location filename="../../src/base/prompter.cpp" line="+12"/>
        <source>Warning</source>
        <extracomment>The title of a message box</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <extracomment>The title of a message box</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Information</source>
        <extracomment>The title of a message box</extracomment>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm</source>
        <extracomment>The title of a message box</extracomment>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location filename="../../src/base/prompter.h" line="+32"/>
        <source>All files (*)</source>
        <extracomment>The last entry of a file chooser&apos;s list of file types</extracomment>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <location filename="../../src/shell/qtprompter.cpp" line="+137"/>
        <source>Rename</source>
        <extracomment>The title of the box that asks for a page&apos;s new name</extracomment>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New name:</source>
        <extracomment>The label of the box that asks for a page&apos;s new name</extracomment>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The key of the server %1 is not the one you trusted before. Someone may be pretending to be your server.

%2

Key fingerprint: %3

Trust this key for this server?</source>
        <extracomment>%1 is the server&apos;s address, %2 what was wrong with its key, %3 the key&apos;s fingerprint</extracomment>
        <translation>Der Schlüssel des Servers %1 ist nicht der, dem Sie früher vertraut haben. Vielleicht gibt sich jemand als Ihr Server aus.

%2

Fingerabdruck des Schlüssels: %3

Diesem Schlüssel für diesen Server vertrauen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The identity of the server %1 could not be verified.

%2

Key fingerprint: %3

Trust this key for this server?</source>
        <extracomment>%1 is the server&apos;s address, %2 what was wrong with its key, %3 the key&apos;s fingerprint</extracomment>
        <translation>Die Identität des Servers %1 konnte nicht geprüft werden.

%2

Fingerabdruck des Schlüssels: %3

Diesem Schlüssel für diesen Server vertrauen?</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <location filename="../../src/base/safesave.cpp" line="+13"/>
        <location line="+7"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file name, %2 the system&apos;s reason</extracomment>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ServerList</name>
    <message>
        <location filename="../../src/servers/serverlist.cpp" line="+157"/>
        <source>The server&apos;s address holds a control character, such as a line break. Please type it again without one; nothing is sent to a server until then.</source>
        <translation>Die Adresse des Servers enthält ein Steuerzeichen, etwa einen Zeilenumbruch. Bitte tippen Sie sie ohne dieses Zeichen noch einmal ein; bis dahin wird nichts an einen Server gesendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s user name holds a control character, such as a line break. Please type it again without one; nothing is sent to a server until then.</source>
        <translation>Der Anmeldename für den Server enthält ein Steuerzeichen, etwa einen Zeilenumbruch. Bitte tippen Sie ihn ohne dieses Zeichen noch einmal ein; bis dahin wird nichts an einen Server gesendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s password holds a control character, such as a line break. Please type it again without one; nothing is sent to a server until then.</source>
        <translation>Das Passwort für den Server enthält ein Steuerzeichen, etwa einen Zeilenumbruch. Bitte tippen Sie es ohne dieses Zeichen noch einmal ein; bis dahin wird nichts an einen Server gesendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s directory holds a control character, such as a line break. Please type it again without one; nothing is sent to a server until then.</source>
        <translation>Das Verzeichnis auf dem Server enthält ein Steuerzeichen, etwa einen Zeilenumbruch. Bitte tippen Sie es ohne dieses Zeichen noch einmal ein; bis dahin wird nichts an einen Server gesendet.</translation>
    </message>
</context>
<context>
    <name>Stages</name>
    <message>
        <location filename="../../src/shell/stages.cpp" line="+79"/>
        <source>Step 1 of 4: Choose a page</source>
        <translation>Schritt 1 von 4: Eine Seite auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 2 of 4: Build your page</source>
        <translation>Schritt 2 von 4: Ihre Seite bauen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 3 of 4: View your page</source>
        <translation>Schritt 3 von 4: Ihre Seite ansehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 4 of 4: Send your page to the web</source>
        <translation>Schritt 4 von 4: Ihre Seite ins Web senden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sent! Your page is on the web</source>
        <translation>Gesendet! Ihre Seite ist im Web</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <location filename="../../src/base/stringtable.cpp" line="+23"/>
        <source>6 (Thickest)</source>
        <translation>6 (am dicksten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 (Thicker)</source>
        <translation>5 (dicker)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 (Thick)</source>
        <translation>4 (dick)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 (Thin)</source>
        <translation>3 (dünn)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 (Thinner)</source>
        <translation>2 (dünner)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 (Thinnest)</source>
        <translation>1 (am dünnsten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 (Largest)</source>
        <translation>1 (am größten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 (Larger)</source>
        <translation>2 (größer)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 (Large)</source>
        <translation>3 (groß)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 (Small)</source>
        <translation>4 (klein)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 (Smaller)</source>
        <translation>5 (kleiner)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6 (Smallest)</source>
        <translation>6 (am kleinsten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[None]</source>
        <translation>[Ohne]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must first save the current document before uploading to a Web Server.</source>
        <translation>Sie müssen das aktuelle Dokument zuerst speichern, bevor Sie es auf einen Webserver hochladen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to choose a Web Server to upload your files to.</source>
        <translation>Sie müssen einen Webserver auswählen, auf den Ihre Dateien hochgeladen werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before continuing, you will need to save the Pavlet Express File.</source>
        <translation>Bevor Sie fortfahren, müssen Sie die Pavlet Express-Datei speichern.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before continuing, you will need to save changes to the Pavlet Express File.</source>
        <translation>Bevor Sie fortfahren, müssen Sie die Änderungen an der Pavlet Express-Datei speichern.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have made changes to your HTML. If you go back now, you will lose these changes. Do you want to go back?</source>
        <translation>Sie haben den HTML-Code geändert. Wenn Sie jetzt zurückgehen, gehen diese Änderungen verloren. Möchten Sie zurückgehen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save the changes to your Pavlet Express File?</source>
        <translation>Möchten Sie die Änderungen an Ihrer Pavlet Express-Datei speichern?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pavlet Express Version 1.0 Document</source>
        <translation>Pavlet Express-Dokument Version 1.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have made changes to your HTML. If you go on, you will lose these changes. Do you want to go on?</source>
        <translation>Sie haben den HTML-Code geändert. Wenn Sie fortfahren, gehen diese Änderungen verloren. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document Text</source>
        <translation>Dokumenttext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard Link</source>
        <translation>Normaler Link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active Link</source>
        <translation>Aktiver Link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visited Link</source>
        <translation>Besuchter Link</translation>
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
        <translation>Serverliste bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> WWW Server to Upload to:</source>
        <translation> Server zum Hochladen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate Web</source>
        <translation>Netz drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now that you have completed your Web Page, you can upload it to your Web Server.  Once you have chosen your WWW server to upload to, simply click on the flashing Web Page and your page will be transferred to the internet.</source>
        <translation>Ihre Webseite ist fertig. Nun können Sie sie auf Ihren Webserver hochladen.  Wählen Sie den WWW-Server aus und klicken Sie dann einfach auf die blinkende Webseite: Ihre Seite wird ins Internet übertragen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files to upload to the server:</source>
        <translation>Dateien zum Hochladen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Pavlet Express Logo</source>
        <translation>Pavlet Express-Logo einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to Pavlet Express, the easy way to the Web!</source>
        <translation>Willkommen bei Pavlet Express, dem einfachen Weg ins Web!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can choose a pre-designed page template below, or skip straight to &apos;build your page&apos; and design your page from scratch.  (You can change any page, any time, by moving WebBlocks.)</source>
        <translation>Wählen Sie unten eine fertige Seitenvorlage aus, oder springen Sie direkt zum Schritt „Bauen“ und gestalten Sie Ihre Seite von Grund auf.  (Jede Seite können Sie jederzeit ändern, indem Sie Web-Blöcke verschieben.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Web Pages:</source>
        <translation> Webseiten:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select your file to open.</source>
        <translation>Wählen Sie die Datei zum Öffnen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill in the appropriate details to complete your Web Block.</source>
        <translation>Tragen Sie hier die Angaben für Ihren Web-Block ein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag Web Blocks over, then up/down to create your page layout.</source>
        <translation>Ziehen Sie Web-Blöcke herüber und dann nach oben oder unten, um Ihre Seite aufzubauen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a horizontal line for design effect.</source>
        <translation>Erstellen Sie eine waagerechte Linie zur Gestaltung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you leave the boxes blank, the line will appear all the way (100%) across the page.  Lines are a good way to seperate your page contents, for example, separating a picture from some text.</source>
        <translation>Wenn Sie die Felder leer lassen, reicht die Linie über die ganze Seite (100%).  Mit Linien können Sie die Inhalte Ihrer Seite gut trennen, zum Beispiel ein Bild von einem Text.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How wide is this line (as a percentage of the page)</source>
        <translation>Wie breit ist diese Linie (in Prozent der Seitenbreite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type your paragraph text here:</source>
        <translation>Geben Sie hier Ihren Absatztext ein:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can align this block of text to the left, center or right of the page. Just enter your paragraph text in the field below. </source>
        <translation>Sie können diesen Textblock links, mittig oder rechts auf der Seite ausrichten. Geben Sie den Text Ihres Absatzes einfach unten ein. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start new line for next block</source>
        <translation>Nächsten Block in neuer Zeile beginnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A paragraph will appear as a block of plain text.</source>
        <translation>Ein Absatz erscheint als Block aus einfachem Text.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any text to display before the link?</source>
        <translation>Soll vor dem Link ein Text stehen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> What is the text to click on?</source>
        <translation> Welcher Text soll anklickbar sein?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any other text to follow this link?</source>
        <translation>Soll nach dem Link noch Text folgen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When readers of your page click on this link, it takes them to any web site whose URL you enter.</source>
        <translation>Wenn Besucher Ihrer Seite auf diesen Link klicken, gelangen sie zu der Website, deren URL Sie eingeben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source> What is the URL of the page you wish to link to?</source>
        <translation> Zu welcher URL soll der Link führen?</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>e.g. Text before link</source>
        <translation>z. B. Text vor dem Link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>www.my-favourite-site.com</source>
        <translation>www.my-favourite-site.com</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text after link.</source>
        <translation>Text nach dem Link.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the location of your image file :</source>
        <translation>Speicherort Ihrer Bilddatei:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height :</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Width :</source>
        <translation> Breite:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text description of the image :</source>
        <translation>Beschreibung des Bildes:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can make this image a link to another Web Page. Just type in the URL below.</source>
        <translation>Sie können dieses Bild zu einem Link auf eine andere Webseite machen. Geben Sie dazu einfach unten die URL ein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add an image to your page.  Images help to liven up a Web Page.</source>
        <translation>Fügen Sie Ihrer Seite ein Bild hinzu.  Bilder machen eine Webseite lebendiger.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The heading is the title for your page or a section of the page.</source>
        <translation>Die Überschrift ist der Titel Ihrer Seite oder eines Abschnitts der Seite.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heading text:</source>
        <translation>Überschrift:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> What is the size of the heading?</source>
        <translation> Wie groß soll die Überschrift sein?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>People often use H1 (the biggest size) headings at the start, then smaler ones for the rest.  But you can use different sizes for any effects you want, anywhere you want.</source>
        <translation>Oft steht am Anfang eine Überschrift H1 (die größte Stufe), danach folgen kleinere.  Sie können die Größen aber überall so einsetzen, wie es Ihnen gefällt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> What is the e-mail address?</source>
        <translation> Wie lautet die E-Mail-Adresse?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> What is the text to click on for the e-mail link?</source>
        <translation> Welcher Text soll für den E-Mail-Link anklickbar sein?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any other text to follow this e-mail link?</source>
        <translation>Soll nach dem E-Mail-Link noch Text folgen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any text to appear before the e-mail link?</source>
        <translation>Soll vor dem E-Mail-Link ein Text stehen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e.g. Text before</source>
        <translation>z. B. Text davor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text to click on</source>
        <translation>Text zum Anklicken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text after.</source>
        <translation>Text danach.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> When readers of your page click on this link, it pops up an e-mail screen pre-addressed to you or anyone you choose.</source>
        <translation> Wenn Besucher Ihrer Seite auf diesen Link klicken, öffnet sich ein E-Mail-Fenster, das schon an Sie oder an eine Person Ihrer Wahl adressiert ist.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Web Blocks</source>
        <translation> Web-Blöcke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Web Block</source>
        <translation>Web-Block löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the Web tab to preview your page.  You can change the look by returning to &apos;Build Your Page&apos;, or click on HTML to see the code Pavlet Express has created.  If you know HTML, you can change the code to change your page.  If not - learn it right here!</source>
        <translation>Klicken Sie auf „Web“, um Ihre Seite in der Vorschau zu sehen.  Um das Aussehen zu ändern, gehen Sie zurück zu „Bauen“. Unter „HTML“ sehen Sie den Code, den Pavlet Express erstellt hat.  Wenn Sie HTML kennen, können Sie Ihre Seite dort direkt im Code ändern.  Wenn nicht – hier können Sie es lernen!</translation>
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
        <translation>Stile bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Title:</source>
        <translation>Seitentitel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to toggle your preview size from normal to full screen.</source>
        <translation>Klicken Sie hier, um zwischen normaler Vorschau und Vollbild zu wechseln.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to leave Pavlet Express.</source>
        <translation>Klicken Sie hier, um Pavlet Express zu beenden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Make Template</source>
        <translation>&amp;Vorlage erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External Preview</source>
        <translation>Vorschau im Browser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What&apos;s This?</source>
        <translation>Was ist das?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the logo to visit </source>
        <translation>Ein Klick auf das Logo führt zu </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the logo to view your Web Page</source>
        <translation>Ein Klick auf das Logo zeigt Ihre Webseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There has been an error previewing this site with your Web Browser.</source>
        <translation>Beim Anzeigen der Vorschau in Ihrem Webbrowser ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete the Pavlet Express file</source>
        <translation>Möchten Sie diese Pavlet Express-Datei wirklich löschen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Styles</source>
        <translation>Stile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Web Page name cannot contain any of the following characters : \/:*?&quot;&lt;&gt;|</source>
        <translation>Der Name einer Webseite darf keines der folgenden Zeichen enthalten: \/:*?&quot;&lt;&gt;|</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pavlet Express has pasted the HTML code into Pavlet Professional 4. To maintain any URLs within the document it should be saved to your Pavlet Express HTML directory.</source>
        <translation>Pavlet Express hat den HTML-Code in Pavlet Professional 4 eingefügt. Damit alle URLs im Dokument erhalten bleiben, sollten Sie es in Ihrem HTML-Ordner von Pavlet Express speichern.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pavlet Express was unable to communicate with Pavlet Professional 4. Please re-start both programs.</source>
        <translation>Pavlet Express konnte keine Verbindung zu Pavlet Professional 4 herstellen. Bitte starten Sie beide Programme neu.</translation>
    </message>
</context>
<context>
    <name>StyleList</name>
    <message>
        <location filename="../../src/styles/stylelist.cpp" line="+116"/>
        <source>The style file is too short to hold a count of styles.</source>
        <translation>Die Stildatei ist zu kurz, um eine Anzahl von Stilen zu enthalten.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+10"/>
        <source>The style file ends inside style %1.</source>
        <extracomment>%1 is the style&apos;s place in the file</extracomment>
        <translation>Die Stildatei endet mitten in Stil %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Style %1 has a colour that is not a colour: &quot;%2&quot;.</source>
        <extracomment>%1 is the style&apos;s place in the file, %2 what the file holds in place of a colour</extracomment>
        <translation>Stil %1 hat eine Farbe, die keine Farbe ist: „%2“.</translation>
    </message>
</context>
<context>
    <name>TBlockPanels</name>
    <message>
        <location filename="../../src/page/blockpanels.cpp" line="+536"/>
        <source>Paragraph</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>Absatz</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Link</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>Link</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Image</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Heading</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>Überschrift</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>E-mail</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Line</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>Linie</translation>
    </message>
</context>
<context>
    <name>TChoosePanel</name>
    <message>
        <location filename="../../src/documents/choosepanel.cpp" line="+83"/>
        <source>Web pages to start from</source>
        <translation>Webseiten als Ausgangspunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The page templates and your own documents: choose one, then go on to Build.</source>
        <translation>Die Seitenvorlagen und Ihre eigenen Dokumente: Wählen Sie eines aus und gehen Sie dann weiter zu „Bauen“.</translation>
    </message>
</context>
<context>
    <name>TExecFile</name>
    <message>
        <location filename="../../src/html/execfile.cpp" line="+108"/>
        <source>&quot;%1&quot; is not a program.</source>
        <extracomment>Why a file could not be opened; %1 is the command line</extracomment>
        <translation>„%1“ ist kein Programm.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No program is associated with &quot;%1&quot;.</source>
        <extracomment>Why a file could not be opened; %1 is the file</extracomment>
        <translation>Mit „%1“ ist kein Programm verknüpft.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 ended abnormally.</source>
        <extracomment>%1 is a program, such as a web browser</extracomment>
        <translation>%1 wurde unerwartet beendet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not open the file (exit status %2).</source>
        <extracomment>%1 is a program, such as a web browser; %2 the number it ended with</extracomment>
        <translation>%1 konnte die Datei nicht öffnen (Rückgabewert %2).</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <location filename="../../src/shell/helpviewer.cpp" line="+109"/>
        <source>There is no help for this item.</source>
        <translation>Zu diesem Element gibt es keine Hilfe.</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <location filename="../../src/shell/helpwindow.cpp" line="+32"/>
        <source>&amp;Back</source>
        <extracomment>A button of the help window: back to the page shown before</extracomment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pavlet Express Help</source>
        <translation>Pavlet Express-Hilfe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Contents</source>
        <extracomment>A button of the help window: shows the help&apos;s table of contents</extracomment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search the help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>No topic holds these words.</source>
        <translation>Kein Thema enthält diese Wörter.</translation>
    </message>
</context>
<context>
    <name>TLowerPanel</name>
    <message>
        <location filename="../../src/shell/lowerpanel.cpp" line="+24"/>
        <source>Full Screen</source>
        <extracomment>The name assistive technology gives the picture that toggles the full-screen preview</extracomment>
        <translation>Vollbild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the preview of the View step over the whole window, or back in its place.</source>
        <translation>Zeigt die Vorschau des Schritts „Ansehen“ über das ganze Fenster oder wieder an ihrem Platz.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Exit</source>
        <extracomment>The name assistive technology gives the picture that closes the program</extracomment>
        <translation>Beenden</translation>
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
        <translation>Alle Dateien neu senden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Server to upload to</source>
        <translation>Server zum Hochladen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Files to upload</source>
        <translation>Dateien zum Hochladen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Upload the page</source>
        <extracomment>Read out by assistive technology for the flashing page on the Send stage</extracomment>
        <translation>Seite hochladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The flashing page: sends your page and its pictures to the chosen server.</source>
        <translation>Die blinkende Seite: sendet Ihre Seite und ihre Bilder an den ausgewählten Server.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Your page on the web</source>
        <extracomment>Read out by assistive technology for the person&apos;s page under the magnifying glass of the Send stage</extracomment>
        <translation>Ihre Seite im Web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Web site %1</source>
        <extracomment>Read out by assistive technology for a site under the magnifying glass; %1 is its web address</extracomment>
        <translation>Website %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Turn the web left</source>
        <extracomment>Read out by assistive technology for the arrow at the web&apos;s lower left corner</extracomment>
        <translation>Netz nach links drehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn the web right</source>
        <extracomment>Read out by assistive technology for the arrow at the web&apos;s lower right corner</extracomment>
        <translation>Netz nach rechts drehen</translation>
    </message>
</context>
<context>
    <name>TStackWidget</name>
    <message>
        <location filename="../../src/page/stackwidget.cpp" line="+34"/>
        <source>Paragraph</source>
        <extracomment>A kind of block, in &quot;Paragraph Web Block&quot; and the names of the stack&apos;s blocks</extracomment>
        <translation>Absatz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link</source>
        <extracomment>A kind of block: a link to another web page</extracomment>
        <translation>Link</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <extracomment>A kind of block: a picture</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heading</source>
        <extracomment>A kind of block, in &quot;Heading Web Block&quot; and the names of the stack&apos;s blocks</extracomment>
        <translation>Überschrift</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E-mail</source>
        <extracomment>A kind of block: a link that writes an e-mail</extracomment>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line</source>
        <extracomment>A kind of block: a horizontal line</extracomment>
        <translation>Linie</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Click to fill in this Web Block; drag it up or down to move it, or onto the shredder to delete it.
Keys: Alt+Up / Alt+Down select, Alt+Shift+Up / Alt+Shift+Down move, Alt+Delete shreds.</source>
        <translation>Klicken Sie, um diesen Web-Block auszufüllen. Ziehen Sie ihn nach oben oder unten, um ihn zu verschieben, oder auf den Schredder, um ihn zu löschen.
Tasten: Alt+Pfeil nach oben / Alt+Pfeil nach unten wählen aus, Alt+Umschalt+Pfeil nach oben / Alt+Umschalt+Pfeil nach unten verschieben, Alt+Entf schreddert.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1, block %2 of %3</source>
        <extracomment>How assistive technology names a block of the stack: its kind, its place and the number of blocks</extracomment>
        <translation>%1, Block %2 von %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2, block %3 of %4</source>
        <extracomment>How assistive technology names a block of the stack: its kind, what it says, its place and the number of blocks (&quot;Heading: The Family News, block 1 of 5&quot;)</extracomment>
        <translation>%1: %2, Block %3 von %4</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 Web Block: drag it into the stack on the right, or press %2 to add one below the selected block.</source>
        <extracomment>The tip of a brick of the palette; %1 is its kind (&quot;Heading&quot;), %2 its key (&quot;Alt+4&quot;)</extracomment>
        <translation>Web-Block %1: Ziehen Sie ihn rechts in den Stapel, oder drücken Sie %2, um ihn unter dem ausgewählten Block einzufügen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 Web Block</source>
        <extracomment>How assistive technology names a brick of the palette; %1 is its kind (&quot;Heading&quot;)</extracomment>
        <translation>Web-Block %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Drop a Web Block here to delete it (or select it and press Alt+Delete).</source>
        <translation>Legen Sie einen Web-Block hier ab, um ihn zu löschen (oder wählen Sie ihn aus und drücken Sie Alt+Entf).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shredder</source>
        <extracomment>How assistive technology names the shredder, where blocks are dropped to delete them</extracomment>
        <translation>Schredder</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scroll the stack</source>
        <translation>Im Stapel blättern</translation>
    </message>
</context>
<context>
    <name>TToolbar</name>
    <message>
        <location filename="../../src/shell/toolbar.cpp" line="+54"/>
        <source>Steps</source>
        <extracomment>The name assistive technology gives the toolbar of the four steps</extracomment>
        <translation>Schritte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The four steps to your web page: Choose, Build, View and Send.</source>
        <translation>Die vier Schritte zu Ihrer Webseite: Auswählen, Bauen, Ansehen und Senden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose, build, view and send your page: click a step to go there.</source>
        <translation>Seite auswählen, bauen, ansehen und senden: Klicken Sie auf einen Schritt, um dorthin zu wechseln.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Build</source>
        <translation>Bauen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a template or one of your documents to start from (Ctrl+1).</source>
        <translation>Wählen Sie eine Vorlage oder eines Ihrer Dokumente als Ausgangspunkt (Strg+1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build your page from Web Blocks (Ctrl+2).</source>
        <translation>Bauen Sie Ihre Seite aus Web-Blöcken (Strg+2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View your page as it will look, and choose its style (Ctrl+3).</source>
        <translation>Sehen Sie Ihre Seite so, wie sie aussehen wird, und wählen Sie ihren Stil (Strg+3).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send your page to your web server (Ctrl+4).</source>
        <translation>Senden Sie Ihre Seite an Ihren Webserver (Strg+4).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sent!</source>
        <translation>Gesendet!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your page is on the web.</source>
        <translation>Ihre Seite ist im Web.</translation>
    </message>
</context>
<context>
    <name>TViewPanel</name>
    <message>
        <location filename="../../src/html/viewpanel.cpp" line="+58"/>
        <source>Make my page fit phones</source>
        <extracomment>A check box of the View step, beside the style list (short: the window has a fixed size)</extracomment>
        <translation>Seite für Handys anpassen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page title</source>
        <translation>Seitentitel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Preview of your page</source>
        <translation>Vorschau Ihrer Seite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HTML of your page</source>
        <translation>HTML-Code Ihrer Seite</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Styles</source>
        <translation>Stile</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Makes a page for today&apos;s browsers that fits any screen, from a phone&apos;s to a desktop&apos;s, instead of the classic page.</source>
        <translation>Macht statt der klassischen Seite eine Seite für heutige Browser, die auf jeden Bildschirm passt, vom Handy bis zum großen Computerbildschirm.</translation>
    </message>
</context>
<context>
    <name>TWizardFrame</name>
    <message>
        <location filename="../../src/wizard/wizardframe.cpp" line="+52"/>
        <source>Next &gt;&amp;&gt;</source>
        <extracomment>A wizard&apos;s button; &quot;&amp;&gt;&quot; marks the key that presses it</extracomment>
        <translation>&amp;Weiter &gt;&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;&lt;&lt; Back</source>
        <extracomment>A wizard&apos;s button</extracomment>
        <translation>&lt;&lt; &amp;Zurück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Finish</source>
        <extracomment>A wizard&apos;s button</extracomment>
        <translation>&amp;Fertig stellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <extracomment>A wizard&apos;s button</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <extracomment>A wizard&apos;s button</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;Delete</source>
        <extracomment>A button of a wizard&apos;s list page: deletes the selected entry</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click FINISH to return to Pavlet Express.</source>
        <extracomment>FINISH is the wizard&apos;s Finish button</extracomment>
        <translation>Klicken Sie auf FERTIG STELLEN, um zu Pavlet Express zurückzukehren.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../../src/shell/aboutbox.cpp" line="+24"/>
        <source>Copyright © 2026 the Pavlet Express developers</source>
        <translation>Copyright © 2026 die Entwickler von Pavlet Express</translation>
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
        <translation>Über Pavlet Express</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>You bloody beauty plonkish!</source>
        <extracomment>A joke shown in place of the version when the secret word is typed in the About box</extracomment>
        <translation>Du Prachtstück, plonkish!</translation>
    </message>
</context>
<context>
    <name>TfrmConnectionTest</name>
    <message>
        <location filename="../../src/servers/connectiontestwindow.cpp" line="+16"/>
        <source>&amp;Details</source>
        <extracomment>A button of the Test Connection window: shows what the server itself said</extracomment>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>&amp;Close</source>
        <extracomment>The Cancel button of the Test Connection window, once the test is over</extracomment>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TfrmHTMLWarn</name>
    <message>
        <location filename="../../src/html/htmlwarn.cpp" line="+13"/>
        <source>HTML Change Alert</source>
        <translation>HTML-Änderungswarnung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you make changes to your HTML directly, they will appear in your Web Page. However, if you move back to &apos;Build Your Page&apos;, these changes will be lost.</source>
        <extracomment>&apos;Build Your Page&apos; is the name of the program&apos;s second step</extracomment>
        <translation>Wenn Sie Ihren HTML-Code direkt ändern, erscheinen die Änderungen in Ihrer Webseite. Wenn Sie aber zu „Bauen“ zurückgehen, gehen diese Änderungen verloren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Any changes you make here will not appear next time you load your Pavlet Express file. Do you still want to make changes to your HTML?</source>
        <translation>Änderungen, die Sie hier machen, erscheinen nicht mehr, wenn Sie Ihre Pavlet Express-Datei das nächste Mal laden. Möchten Sie den HTML-Code trotzdem ändern?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Don&apos;t show this screen again.</source>
        <translation>Diesen Bildschirm nicht mehr anzeigen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Yes</source>
        <extracomment>A button: yes, make changes to the HTML</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;No</source>
        <extracomment>A button: no, leave the HTML as it is</extracomment>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>TfrmJoy</name>
    <message>
        <location filename="../../src/servers/joywindow.cpp" line="+29"/>
        <source>Don&apos;t show this screen again.</source>
        <translation>Diesen Bildschirm nicht mehr anzeigen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Upload Successful</source>
        <translation>Hochladen erfolgreich</translation>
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
        <translation>Herzlichen Glückwunsch, Ihre Seite wurde erfolgreich ins Internet hochgeladen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you click on your page under the magnifying glass you can view your page using your favorite Web Browser. And after that why not rotate the web and check out the Web Pages of the people who helped you get on the Internet.</source>
        <translation>Wenn Sie auf Ihre Seite unter der Lupe klicken, können Sie sie in Ihrem Lieblings-Webbrowser ansehen. Und danach drehen Sie doch einmal das Netz und schauen sich die Webseiten der Leute an, die Ihnen geholfen haben, ins Internet zu kommen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If for some reason you can&apos;t click on your page to go and see your page on the Web, your ISP may have a non-standard upload procedure or you don&apos;t have a Web Browser on your system.</source>
        <translation>Wenn Sie Ihre Seite aus irgendeinem Grund nicht mit einem Klick im Web ansehen können, hat Ihr Internetanbieter vielleicht ein besonderes Verfahren zum Hochladen, oder auf Ihrem Computer ist kein Webbrowser installiert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>In both cases you need to contact your ISP for help to see your page on the Web.</source>
        <translation>In beiden Fällen bitten Sie Ihren Internetanbieter um Hilfe, damit Sie Ihre Seite im Web sehen können.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../../src/shell/mainwindow.cpp" line="+170"/>
        <source>Scroll up and down</source>
        <translation>Nach oben und unten blättern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll left and right</source>
        <translation>Nach links und rechts blättern</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Added: %1</source>
        <extracomment>Said by a screen reader; %1 names the block: &quot;Heading: Our news, block 2 of 5&quot;</extracomment>
        <translation>Hinzugefügt: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Moved: %1</source>
        <extracomment>Said by a screen reader; %1 names the block where it now stands: &quot;Heading: Our news, block 3 of 5&quot;</extracomment>
        <translation>Verschoben: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 block shredded. Blocks left: %2</source>
        <extracomment>Said by a screen reader; %1 is the kind of block (&quot;Heading&quot;), %2 the number of blocks left</extracomment>
        <translation>%1-Block geschreddert. Verbleibende Blöcke: %2</translation>
    </message>
</context>
<context>
    <name>TfrmSaveInfo</name>
    <message>
        <location filename="../../src/shell/saveinfo.cpp" line="+12"/>
        <source>File Save Information</source>
        <translation>Hinweis zum Speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If this is your first Web Page, and you want it to be the default page that people see when they visit your Web Site, you should save this this file under the name &apos;Index&apos;. This will create a file called &apos;Index.html&apos; on your Web Server.</source>
        <extracomment>&apos;Index&apos; and &apos;Index.html&apos; are file names and stay as they are</extracomment>
        <translation>Wenn dies Ihre erste Webseite ist und Besucher Ihrer Website sie als Erstes sehen sollen, speichern Sie diese Datei unter dem Namen „Index“. Dann entsteht auf Ihrem Webserver eine Datei namens „Index.html“.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Click here for a tutorial creating links.</source>
        <translation>Klicken Sie hier für eine Anleitung zum Verlinken.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Don&apos;t show this screen again.</source>
        <translation>Diesen Bildschirm nicht mehr anzeigen.</translation>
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
        <translation>Geben Sie Ihren Anmeldenamen ein. Diesen Namen bekommen Sie von Ihrem Internetanbieter (ISP).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your password. (given to you by your ISP)</source>
        <translation>Geben Sie Ihr Passwort ein (Sie bekommen es von Ihrem Internetanbieter).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the Directory that your server looks in for your HTML files. (Usually www or public_html)</source>
        <translation>Geben Sie das Verzeichnis ein, in dem Ihr Server nach Ihren HTML-Dateien sucht (meist www oder public_html).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full URL for your Web Site:</source>
        <translation>Vollständige URL Ihrer Website:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter your GeoCities member name:</source>
        <translation>Bitte geben Sie Ihren GeoCities-Mitgliedsnamen ein:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter your GeoCities password:</source>
        <translation>Bitte geben Sie Ihr GeoCities-Passwort ein:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the name of your GeoCities neighbourhood: (e.g. SoHo/Studios)</source>
        <translation>Bitte geben Sie den Namen Ihrer GeoCities-Nachbarschaft ein: (z. B. SoHo/Studios)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter your GeoCities address: (e.g. 2564)</source>
        <translation>Bitte geben Sie Ihre GeoCities-Adresse ein: (z. B. 2564)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Edit WWW Server List Wizard</source>
        <translation>Server-Assistent: Serverliste bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This Wizard aids you in the construction of a server list. This list is used to allow you to easily transfer your files to the internet.</source>
        <translation>Dieser Assistent hilft Ihnen, eine Serverliste anzulegen. Mit dieser Liste können Sie Ihre Dateien ganz einfach ins Internet übertragen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Server is a computer that is connected to the internet. This is the computer that you &apos;Logon&apos; to when you are surfing. Apart from this, there is nothing all that special about a Server. </source>
        <translation>Ein Server ist ein Computer, der mit dem Internet verbunden ist. Bei diesem Computer melden Sie sich an, wenn Sie im Internet surfen. Abgesehen davon ist an einem Server nichts Besonderes. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you don&apos;t know the address of your server, or are confused by all this terminology, then press the HELP button. </source>
        <extracomment>HELP is the wizard&apos;s Help button</extracomment>
        <translation>Wenn Sie die Adresse Ihres Servers nicht kennen oder all diese Fachbegriffe Sie verwirren, klicken Sie auf HILFE. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add new server details to the server list.</source>
        <translation>Neue Serverdaten zur Serverliste hinzufügen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify server settings.</source>
        <translation>Servereinstellungen ändern.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete a server from the server list.</source>
        <translation>Einen Server aus der Serverliste löschen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Internet Service Provider</source>
        <translation>Internetanbieter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pavlet Express comes preconfigured to work with a number of Internet Service Providers. By selecting your ISP from the list below, we can take care of most of those confusing upload details for you.</source>
        <translation>Pavlet Express ist schon für eine Reihe von Internetanbietern eingerichtet. Wenn Sie Ihren Anbieter aus der Liste unten auswählen, kümmern wir uns um die meisten der verwirrenden Angaben zum Hochladen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you can&apos;t see your  ISP in the list below, choose &apos;Common&apos; (the first item in the list).  Pavlet Express will try to configure your details to work with most common ISP configurations.</source>
        <extracomment>&apos;Common&apos; is the first entry of the list of providers below this text</extracomment>
        <translation>Wenn Ihr Anbieter nicht in der Liste unten steht, wählen Sie „Common“ (den ersten Eintrag der Liste).  Pavlet Express versucht dann, Ihre Angaben so einzurichten, dass sie bei den meisten Anbietern funktionieren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select Internet Service Provider</source>
        <translation>Internetanbieter auswählen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Server description</source>
        <translation>Beschreibung des Servers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Login name</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Advanced</source>
        <extracomment>A button of the server wizard: opens the page of the server&apos;s folder, web address and protocol</extracomment>
        <translation>&amp;Erweitert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter a description for your Server e.g. My Web Server</source>
        <translation>Geben Sie eine Beschreibung für Ihren Server ein, z. B. Mein Webserver</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the Server address. Usually this address is of the form:   ftp.example.net</source>
        <translation>Geben Sie die Adresse des Servers ein. Meist hat sie die Form:   ftp.example.net</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+96"/>
        <source>&amp;Test Connection</source>
        <extracomment>A button of the server wizard: tries the server with the details typed, in a window of its own</extracomment>
        <translation>&amp;Verbindung testen</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Directory on the server</source>
        <translation>Verzeichnis auf dem Server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web address of your pages</source>
        <translation>Webadresse Ihrer Seiten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Don&apos;t create directories.</source>
        <translation>Keine Verzeichnisse anlegen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Don&apos;t check my page&apos;s address after uploading</source>
        <translation>Adresse meiner Seite nach dem Hochladen nicht prüfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After each upload Pavlet Express opens your page&apos;s web address to make sure the web shows the page you sent. Tick this for a server whose pages cannot be seen from this computer.</source>
        <translation>Nach jedem Hochladen öffnet Pavlet Express die Webadresse Ihrer Seite, um sicherzugehen, dass das Web die gesendete Seite zeigt. Setzen Sie hier ein Häkchen bei einem Server, dessen Seiten von diesem Computer aus nicht zu sehen sind.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Advanced Server Details</source>
        <translation>Erweiterte Serverangaben</translation>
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
        <translation>FTP mit TLS (FTPS)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFTP (file transfer over SSH)</source>
        <extracomment>A protocol in the server wizard&apos;s &quot;Connect with:&quot; list</extracomment>
        <translation>SFTP (Dateiübertragung über SSH)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connect with:</source>
        <extracomment>The label of the server wizard&apos;s list of protocols (FTP, FTPS, SFTP)</extracomment>
        <translation>Verbinden mit:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>To edit a server in the list below, select  the server and then click the Next button. The order of the servers in the list below, will be the same in as the Server List in &quot;Upload to Host&quot;</source>
        <translation>Um einen Server in der Liste unten zu bearbeiten, wählen Sie ihn aus und klicken Sie dann auf Weiter. Die Reihenfolge der Server in der Liste unten ist dieselbe wie in der Liste „Server zum Hochladen“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To delete a server in the list below, select  the server and then click on the DELETE button. The order of the servers in the list below, will be the same in as the Server List in &quot;Upload to Host&quot;</source>
        <extracomment>DELETE is the wizard&apos;s Delete button</extracomment>
        <translation>Um einen Server in der Liste unten zu löschen, wählen Sie ihn aus und klicken Sie dann auf LÖSCHEN. Die Reihenfolge der Server in der Liste unten ist dieselbe wie in der Liste „Server zum Hochladen“.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To modify the address of the Server, select a server, and click NEXT</source>
        <extracomment>NEXT is the wizard&apos;s Next button</extracomment>
        <translation>Um die Adresse eines Servers zu ändern, wählen Sie einen Server aus und klicken Sie auf WEITER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Please enter a valid description for your server.</source>
        <translation>Bitte geben Sie eine gültige Beschreibung für Ihren Server ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A server&apos;s description cannot contain &quot;/&quot; or &quot;\&quot;. Please enter another description for your server.</source>
        <translation>Die Beschreibung eines Servers darf weder &quot;/&quot; noch &quot;\&quot; enthalten. Bitte geben Sie eine andere Beschreibung für Ihren Server ein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is already a server called &quot;%1&quot; in your list. Please enter another description for your server.</source>
        <extracomment>%1 is the description typed for the server</extracomment>
        <translation>In Ihrer Liste gibt es schon einen Server namens „%1“. Bitte geben Sie eine andere Beschreibung für Ihren Server ein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a valid address for your server.</source>
        <translation>Bitte geben Sie eine gültige Adresse für Ihren Server ein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please enter a valid login name for your server.</source>
        <translation>Bitte geben Sie einen gültigen Anmeldenamen für Ihren Server ein.</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>WWW Server List Changed</source>
        <translation>Serverliste geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save the changes to your WWW Server List?</source>
        <translation>Möchten Sie die Änderungen an Ihrer Serverliste speichern?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your WWW Server List could not be saved. Your changes are still in the wizard.</source>
        <translation>Ihre Serverliste konnte nicht gespeichert werden. Ihre Änderungen sind noch im Assistenten.</translation>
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
        <translation>© 2026 das Pavlet Express-Team</translation>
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
        <translation>Pavlet Professional 4-fähig</translation>
    </message>
</context>
<context>
    <name>TfrmStyleWiz</name>
    <message>
        <location filename="../../src/styles/stylewiz.cpp" line="+46"/>
        <source>Pavlet Express Style Wizard</source>
        <translation>Stil-Assistent von Pavlet Express</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This Wizard helps you to create your own Styles to use with your Pavlet Express Web Pages</source>
        <translation>Dieser Assistent hilft Ihnen, eigene Stile für Ihre Pavlet Express-Webseiten zu erstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To create a Pavlet Express Style, you need to choose a combination of background image and text colours. Or you might just choose the colours to use without a background image.</source>
        <translation>Für einen Pavlet Express-Stil wählen Sie eine Kombination aus Hintergrundbild und Textfarben. Sie können auch nur die Farben wählen, ganz ohne Hintergrundbild.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To add a style to your list, click  NEXT.</source>
        <extracomment>NEXT is the wizard&apos;s Next button</extracomment>
        <translation>Um einen Stil zu Ihrer Liste hinzuzufügen, klicken Sie auf WEITER.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can press the HELP button at any time if you aren&apos;t sure of anything.</source>
        <extracomment>HELP is the wizard&apos;s Help button</extracomment>
        <translation>Wenn Sie sich bei etwas nicht sicher sind, können Sie jederzeit auf HILFE klicken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add new Style to the Style list.</source>
        <translation>Neuen Stil zur Stilliste hinzufügen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify a Style.</source>
        <translation>Einen Stil ändern.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete a Style from the Style list.</source>
        <translation>Einen Stil aus der Stilliste löschen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Style name</source>
        <translation>Name des Stils</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose a background picture</source>
        <translation>Hintergrundbild auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear Image</source>
        <extracomment>A button that takes the background image away from the style</extracomment>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link colour</source>
        <translation>Linkfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active link colour</source>
        <translation>Farbe aktiver Links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visited link colour</source>
        <translation>Farbe besuchter Links</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background Properties</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Background Colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a background image for your style.</source>
        <translation>Wählen Sie ein Hintergrundbild für Ihren Stil.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text/Link Colours</source>
        <translation>Text- und Linkfarben</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sample page in this style</source>
        <translation>Musterseite in diesem Stil</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter a description for your Style e.g. My Groovy Style</source>
        <translation>Geben Sie einen Namen für Ihren Stil ein, z. B. Mein flotter Stil</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>To delete or move a style in the list below, select the list and then click on the DELETE button, or one of the arrows. The order of the styles in the list below will be the same in the &apos;Styles&apos; Section of your Pavlet Express preview page.</source>
        <extracomment>DELETE is the wizard&apos;s Delete button; &apos;Styles&apos; the list of styles on the View step</extracomment>
        <translation>Um einen Stil in der Liste unten zu löschen oder zu verschieben, wählen Sie ihn aus und klicken Sie dann auf LÖSCHEN oder auf einen der Pfeile. Die Reihenfolge der Stile in der Liste unten ist dieselbe wie in der Liste „Stile“ im Schritt „Ansehen“ von Pavlet Express.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To modify the details of the Style, select a Style, and click NEXT</source>
        <translation>Um einen Stil zu ändern, wählen Sie ihn aus und klicken Sie auf WEITER</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Please select a Style to edit before continuing.</source>
        <translation>Bitte wählen Sie zuerst einen Stil zum Bearbeiten aus.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sorry. You must give this Style a name before you can add it to your Style List.</source>
        <translation>Dieser Stil braucht erst einen Namen, bevor Sie ihn zu Ihrer Stilliste hinzufügen können.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Style List Changed</source>
        <translation>Stilliste geändert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to save the changes to your Style List?</source>
        <translation>Möchten Sie die Änderungen an Ihrer Stilliste speichern?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>JPG Files (*.jpg)</source>
        <extracomment>A type of file in the chooser of a style&apos;s background picture</extracomment>
        <translation>JPG-Dateien (*.jpg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GIF Files (*.gif)</source>
        <extracomment>A type of file in the chooser of a style&apos;s background picture</extracomment>
        <translation>GIF-Dateien (*.gif)</translation>
    </message>
</context>
<context>
    <name>TfrmUpload</name>
    <message>
        <location filename="../../src/servers/uploaddialog.cpp" line="+30"/>
        <source>Uploading Files to Web Server</source>
        <translation>Dateien werden auf den Webserver hochgeladen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload Progress:</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upload progress</source>
        <translation>Fortschritt des Hochladens</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FTP Status:</source>
        <extracomment>The label before the upload window&apos;s status line</extracomment>
        <translation>FTP-Status:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Cancel</source>
        <extracomment>The upload window&apos;s button: stops the upload</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Disconnected from Web Server.</source>
        <translation>Verbindung zum Webserver getrennt.</translation>
    </message>
</context>
<context>
    <name>UploadCommand</name>
    <message>
        <location filename="../../src/app/uploadcommand.cpp" line="+67"/>
        <source>The key of the server %1 is not the one you trusted before.</source>
        <extracomment>%1 is the server&apos;s address</extracomment>
        <translation>Der Schlüssel des Servers %1 ist nicht der, dem Sie früher vertraut haben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The identity of the server %1 could not be verified.</source>
        <extracomment>%1 is the server&apos;s address</extracomment>
        <translation>Die Identität des Servers %1 konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Key fingerprint: %1</source>
        <extracomment>%1 is the fingerprint of the server&apos;s certificate or host key</extracomment>
        <translation>Fingerabdruck des Schlüssels: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To trust this key, upload to the server once from the Send stage of the program and answer Yes when it asks; uploads from the command line then use that choice.</source>
        <translation>Um diesem Schlüssel zu vertrauen, laden Sie einmal im Schritt „Senden“ des Programms auf den Server hoch und antworten Sie mit Ja, wenn Sie gefragt werden; das Hochladen über die Befehlszeile folgt dann dieser Wahl.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--upload needs the server to send to: --upload DOCUMENT --server DESCRIPTION</source>
        <extracomment>Printed by the command line: keep --upload, --server, DOCUMENT and DESCRIPTION as they are, the words of the command line&apos;s help, which stays English</extracomment>
        <translation>--upload braucht den Server, an den gesendet wird: --upload DOCUMENT --server DESCRIPTION</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There is no server called &quot;%1&quot; in the server list (it is empty).</source>
        <extracomment>%1 is the server named with --server</extracomment>
        <translation>In der Serverliste gibt es keinen Server namens „%1“ (sie ist leer).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no server called &quot;%1&quot; in the server list; it holds %2.</source>
        <extracomment>%1 is the server named with --server, %2 the names in the list, each in quotes, with commas between</extracomment>
        <translation>In der Serverliste gibt es keinen Server namens „%1“; sie enthält %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cannot replace the link %1 with the page.</source>
        <extracomment>%1 is the page&apos;s file, a symbolic link where the page is to be written</extracomment>
        <translation>Der Link %1 kann nicht durch die Seite ersetzt werden.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Not sent, it lies outside the page&apos;s folder: %1</source>
        <extracomment>%1 is a file the page refers to</extracomment>
        <translation>Nicht gesendet, da außerhalb des Ordners der Seite: %1</translation>
    </message>
</context>
<context>
    <name>UploadSession</name>
    <message>
        <location filename="../../src/servers/uploadsession.cpp" line="+51"/>
        <source>the server refused it</source>
        <extracomment>Why a file did not arrive, after its name and a colon</extracomment>
        <translation>der Server hat sie abgelehnt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server has no room left for it</source>
        <translation>auf dem Server ist kein Platz mehr dafür</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it could not be read on this computer</source>
        <translation>sie konnte auf diesem Computer nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server stopped answering</source>
        <translation>der Server hat nicht mehr geantwortet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its name cannot be sent</source>
        <translation>ihr Name kann nicht gesendet werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the connection was lost while it was being sent</source>
        <translation>die Verbindung ist beim Senden abgebrochen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The server&apos;s identity was not confirmed, so nothing was sent.</source>
        <translation>Die Identität des Servers wurde nicht bestätigt, deshalb wurde nichts gesendet.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Checking your page at %1...</source>
        <extracomment>The upload&apos;s status line: the page is fetched from the web; %1 is its web address</extracomment>
        <translation>Ihre Seite wird unter %1 geprüft...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The check of your page&apos;s address was cancelled.</source>
        <translation>Die Prüfung der Adresse Ihrer Seite wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+12"/>
        <source>Connecting to %1</source>
        <extracomment>The upload&apos;s status line; %1 is the server&apos;s address</extracomment>
        <translation>Verbindung mit %1 wird hergestellt</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Couldn&apos;t log in.  Please check that the Login and Password are correct.</source>
        <translation>Anmeldung fehlgeschlagen.  Bitte prüfen Sie, ob Anmeldename und Passwort stimmen.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Couldn&apos;t change to the specified directory.<byte value="xd"/>
Please check your directory details and try again.</source>
        <translation>Wechsel in das angegebene Verzeichnis nicht möglich.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+215"/>
        <source>%1: %2.</source>
        <extracomment>A file that did not arrive: %1 is its name, %2 why (such as &quot;the server refused it&quot;)</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <location line="-212"/>
        <source>The server said: %1</source>
        <extracomment>After the reason a file did not arrive; %1 is the server&apos;s own reply, such as &quot;550 Permission denied&quot;</extracomment>
        <translation>Der Server meldete: %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The server would not rename files (%1), so they are sent straight over the old ones.</source>
        <extracomment>The upload&apos;s status line; %1 is the server&apos;s reply to the rename</extracomment>
        <translation>Der Server lässt keine Dateien umbenennen (%1), deshalb werden sie direkt über die alten geschrieben.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Removing %1, left unfinished by an earlier upload...</source>
        <extracomment>The upload&apos;s status line; %1 is the name of a half-sent file on the server</extracomment>
        <translation>%1 wird entfernt, ein unfertiger Rest eines früheren Hochladens...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Uploading files to Web Server...</source>
        <translation>Dateien werden auf den Webserver hochgeladen...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>An error has occurred uploading the files to your Web server.<byte value="xd"/>
<byte value="xd"/>
The page %1 could not be read on this computer (%2), so nothing was sent.</source>
        <extracomment>%1 is the page&apos;s file name, %2 why it could not be read</extracomment>
        <translation>Beim Hochladen der Dateien auf Ihren Webserver ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+145"/>
        <source>Upload failed.</source>
        <translation>Hochladen fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 unchanged file was not sent again.</source>
        <extracomment>The upload&apos;s status line; %1 is the number 1</extracomment>
        <translation>%1 unveränderte Datei wurde nicht erneut gesendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 unchanged files were not sent again.</source>
        <extracomment>The upload&apos;s status line; %1 is a number greater than one</extracomment>
        <translation>%1 unveränderte Dateien wurden nicht erneut gesendet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disconnecting from Web Server...</source>
        <translation>Verbindung zum Webserver wird getrennt...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An error has occurred uploading the files to your Web server.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <extracomment>%1 is the list of files that did not arrive, one a line, each with why</extracomment>
        <translation>Beim Hochladen der Dateien auf Ihren Webserver ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Upload Completed, but some files were not sent.</source>
        <translation>Hochladen abgeschlossen, aber einige Dateien wurden nicht gesendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your page was sent, but these files were not, because they lie outside the page&apos;s folder:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <extracomment>%1 is the list of files left out, one a line</extracomment>
        <translation>Ihre Seite wurde gesendet, diese Dateien aber nicht, weil sie außerhalb des Ordners der Seite liegen:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Upload Completed.</source>
        <translation>Hochladen abgeschlossen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Connection to Web Server cancelled.</source>
        <translation>Verbindung zum Webserver abgebrochen.</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <location filename="../../src/html/webaddress.cpp" line="+42"/>
        <source>There is no folder for the page that opens the address.</source>
        <translation>Es gibt keinen Ordner für die Seite, die die Adresse öffnet.</translation>
    </message>
</context>
</TS>
