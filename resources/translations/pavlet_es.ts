<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../src/app/commandline.cpp" line="+43"/>
        <source>Warning: the style list is damaged (%1); the styles before the damage are used.</source>
        <extracomment>Printed by the command line; %1 says what is wrong with the style list</extracomment>
        <translation>Aviso: la lista de estilos está dañada (%1); se usan los estilos anteriores al daño.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Warning: %1: %2 The %3 blocks before the damage were read.</source>
        <extracomment>Printed by the command line: %1 is the document, %2 what is wrong with it (a sentence), %3 a number</extracomment>
        <translation>Aviso: %1: %2 Se han leído los %3 bloques anteriores al daño.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cannot write the page to standard output.</source>
        <translation>No se puede escribir la página en la salida estándar.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>--resave needs the document to read and the file to write: --resave DOCUMENT OUTPUT</source>
        <extracomment>Printed by the command line: keep --resave, DOCUMENT and OUTPUT as they are, the words of the command line&apos;s help, which stays English</extracomment>
        <translation>--resave necesita el documento que se lee y el archivo que se escribe: --resave DOCUMENT OUTPUT</translation>
    </message>
</context>
<context>
    <name>ConnectionTest</name>
    <message>
        <location filename="../../src/servers/connectiontest.cpp" line="+34"/>
        <source>Everything works</source>
        <extracomment>The outcome of Test Connection in the server wizard: the last step, and in bold under the steps, each time with a full stop after it</extracomment>
        <translation>Todo funciona</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The details hold a character a server cannot take</source>
        <translation>Los datos contienen un carácter que un servidor no admite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server not found</source>
        <translation>No se encuentra el servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server did not answer</source>
        <translation>El servidor no respondió</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s identity was not confirmed</source>
        <translation>No se confirmó la identidad del servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login or password not accepted</source>
        <translation>No se aceptó el usuario o la contraseña</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That folder does not exist</source>
        <translation>Esa carpeta no existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may not write in that folder</source>
        <translation>No tiene permiso para escribir en esa carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The test file could not be removed from the server</source>
        <translation>No se pudo quitar el archivo de prueba del servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The test file was written, but the web address does not show it. The folder on the server may not be the one your web host publishes</source>
        <translation>El archivo de prueba se escribió, pero la dirección web no lo muestra. Puede que la carpeta del servidor no sea la que su proveedor de alojamiento publica en la web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The test file was written, but the web address could not be reached</source>
        <translation>El archivo de prueba se escribió, pero no se pudo acceder a la dirección web</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The test was cancelled</source>
        <translation>La prueba se canceló</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Connecting to %1 and logging in...</source>
        <extracomment>A step of Test Connection in the server wizard; %1 is the server&apos;s address</extracomment>
        <translation>Conectando con %1 e iniciando sesión...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Logged in.</source>
        <translation>Sesión iniciada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Going to the folder %1...</source>
        <extracomment>A step of Test Connection; %1 is the folder on the server</extracomment>
        <translation>Abriendo la carpeta %1...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Writing a small test file...</source>
        <translation>Escribiendo un pequeño archivo de prueba...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reading its size back...</source>
        <extracomment>A step of Test Connection: the size of the test file just written is asked of the server</extracomment>
        <translation>Preguntando su tamaño al servidor...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server kept %1 of the %2 bytes sent.</source>
        <extracomment>%1 and %2 are numbers of bytes</extracomment>
        <translation>El servidor guardó %1 de los %2 bytes enviados.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for it at %1...</source>
        <extracomment>A step of Test Connection: the test file is fetched from the web; %1 is its web address</extracomment>
        <translation>Buscándolo en %1...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deleting the test file...</source>
        <translation>Eliminando el archivo de prueba...</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <location filename="../../src/documents/documentcommands.cpp" line="+30"/>
        <source>Pavlet Express Files (*.pve)</source>
        <extracomment>A type of file in the file chooser</extracomment>
        <translation>Archivos de Pavlet Express (*.pve)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pavlet Express Template (*.pvt)</source>
        <extracomment>A type of file in the file chooser</extracomment>
        <translation>Plantilla de Pavlet Express (*.pvt)</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it</extracomment>
        <translation>No se puede abrir &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is damaged. %2 The %3 blocks before the damage have been opened.</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it, %3 a number of blocks</extracomment>
        <translation>&quot;%1&quot; está dañado. %2 Se han abierto los %3 bloques anteriores al daño.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The template &quot;%1&quot; cannot be opened. %2</source>
        <extracomment>%1 is the template&apos;s file name, %2 what is wrong with it</extracomment>
        <translation>No se puede abrir la plantilla &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>%1 (skipped: outside the page&apos;s folder)</source>
        <extracomment>An entry of the list of files to upload; %1 is the file&apos;s name</extracomment>
        <translation>%1 (omitido: está fuera de la carpeta de la página)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 &quot;%2&quot;?</source>
        <extracomment>%1 is the question &quot;Are you sure you want to delete the Pavlet Express file&quot;, %2 the file&apos;s name</extracomment>
        <translation>%1 &quot;%2&quot;?</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;: a file of that name is already there.</source>
        <extracomment>%1 is the page&apos;s name, %2 the new name</extracomment>
        <translation>No se puede cambiar el nombre de &quot;%1&quot; a &quot;%2&quot;: ya hay un archivo con ese nombre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;: the folder it is in cannot be written.</source>
        <extracomment>%1 is the page&apos;s name, %2 the new name</extracomment>
        <translation>No se puede cambiar el nombre de &quot;%1&quot; a &quot;%2&quot;: no se puede escribir en la carpeta donde está.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;: that name cannot be used for a file (%3).</source>
        <extracomment>%1 is the page&apos;s name, %2 the new name, %3 the system&apos;s reason</extracomment>
        <translation>No se puede cambiar el nombre de &quot;%1&quot; a &quot;%2&quot;: ese nombre no se puede usar para un archivo (%3).</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <location filename="../../src/documents/documentfile.cpp" line="+133"/>
        <source>This is not a Pavlet Express document.</source>
        <translation>Esto no es un documento de Pavlet Express.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This Pavlet Express document has no readable version number.</source>
        <translation>Este documento de Pavlet Express no tiene un número de versión legible.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This Pavlet Express document was made by version %1, which this program cannot read.</source>
        <extracomment>%1 is a version number such as &quot;2.00&quot;</extracomment>
        <translation>Este documento de Pavlet Express se hizo con la versión %1, que este programa no puede leer.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The document ends too early, in the style name.</source>
        <translation>El documento termina antes de tiempo, en el nombre del estilo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The document ends too early, in the page title.</source>
        <translation>El documento termina antes de tiempo, en el título de la página.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The document ends too early, in the number of blocks.</source>
        <translation>El documento termina antes de tiempo, en el número de bloques.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The document holds fewer blocks than it says (%1 of %2).</source>
        <extracomment>%1 is the number of blocks found, %2 the number the document gives</extracomment>
        <translation>El documento contiene menos bloques de los que indica (%1 de %2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Block %1 of the document is of an unknown kind (%2).</source>
        <extracomment>%1 is the block&apos;s place in the document, %2 the number of its kind</extracomment>
        <translation>El bloque %1 del documento es de un tipo desconocido (%2).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The document ends too early, in block %1.</source>
        <extracomment>%1 is the block&apos;s place in the document</extracomment>
        <translation>El documento termina antes de tiempo, en el bloque %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file name, %2 the system&apos;s reason</extracomment>
        <translation>No se puede abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file name, %2 the system&apos;s reason</extracomment>
        <translation>No se puede guardar &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>EpsRenderer</name>
    <message>
        <location filename="../../src/pictures/epsrenderer.cpp" line="+78"/>
        <source>the file ends inside its header</source>
        <extracomment>Why an EPS picture could not be read</extracomment>
        <translation>el archivo termina dentro de su cabecera</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the file is incomplete; it may have been cut off while it was copied or downloaded</source>
        <extracomment>Why an EPS picture could not be read</extracomment>
        <translation>el archivo está incompleto; puede que se cortara al copiarlo o descargarlo</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>it does not say how large it is (it has no %%BoundingBox line)</source>
        <extracomment>Why an EPS picture could not be read; %%BoundingBox is a word of the file and stays as it is</extracomment>
        <translation>no indica qué tamaño tiene (le falta la línea %%BoundingBox)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its %%BoundingBox line gives a size that is empty or too large</source>
        <extracomment>Why an EPS picture could not be read; %%BoundingBox is a word of the file and stays as it is</extracomment>
        <translation>su línea %%BoundingBox indica un tamaño vacío o demasiado grande</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>EPS pictures are drawn by Ghostscript, which is not installed</source>
        <extracomment>Why an EPS picture could not be read</extracomment>
        <translation>las imágenes EPS las dibuja Ghostscript, que no está instalado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no temporary folder could be made (%1)</source>
        <extracomment>Why an EPS picture could not be read; %1 is the system&apos;s reason</extracomment>
        <translation>no se pudo crear una carpeta temporal (%1)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Ghostscript could not be started (%1)</source>
        <extracomment>Why an EPS picture could not be read; %1 is the system&apos;s reason</extracomment>
        <translation>no se pudo iniciar Ghostscript (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>drawing it took longer than %1 seconds</source>
        <extracomment>Why an EPS picture could not be read; %1 is a number of seconds</extracomment>
        <translation>dibujarla tardó más de %1 segundos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ghostscript could not draw it</source>
        <extracomment>Why an EPS picture could not be read</extracomment>
        <translation>Ghostscript no pudo dibujarla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ghostscript could not draw it (%1)</source>
        <extracomment>Why an EPS picture could not be read; %1 is Ghostscript&apos;s own error line</extracomment>
        <translation>Ghostscript no pudo dibujarla (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ghostscript&apos;s drawing could not be read (%1)</source>
        <extracomment>Why an EPS picture could not be read; %1 is the picture reader&apos;s reason</extracomment>
        <translation>no se pudo leer el dibujo de Ghostscript (%1)</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <location filename="../../src/servers/ftpclient.cpp" line="+67"/>
        <source>The server&apos;s address, user name or password holds a control character (such as a line break), so it was not sent to the server.</source>
        <translation>La dirección del servidor, el nombre de usuario o la contraseña contiene un carácter de control (como un salto de línea), así que no se ha enviado al servidor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directory holds a control character (such as a line break), so it was not sent to the server.</source>
        <translation>El directorio contiene un carácter de control (como un salto de línea), así que no se ha enviado al servidor.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file name holds a control character (such as a line break), so it was not sent to the server.</source>
        <translation>El nombre del archivo contiene un carácter de control (como un salto de línea), así que no se ha enviado al servidor.</translation>
    </message>
    <message>
        <location line="+261"/>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is a file on this computer, %2 why it cannot be read</extracomment>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <location filename="../../src/shell/helpbook.cpp" line="+207"/>
        <source>More about this in %1.</source>
        <extracomment>Below the first paragraph of a long help topic in a what&apos;s-this pop-up; %1 is the Help menu&apos;s item &quot;Help Topics&quot;</extracomment>
        <translation>Más información en %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pavlet Express Help</source>
        <translation>Ayuda de Pavlet Express</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a topic below, or type a word into the search box.</source>
        <translation>Elija un tema de abajo o escriba una palabra en el cuadro de búsqueda.</translation>
    </message>
</context>
<context>
    <name>LiveCheck</name>
    <message>
        <location filename="../../src/servers/livecheck.cpp" line="+63"/>
        <source>the web could not be reached from this program</source>
        <extracomment>Why a page&apos;s web address could not be checked: put in brackets after a sentence</extracomment>
        <translation>no se pudo acceder a la web desde este programa</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>cancelled</source>
        <extracomment>Why a page&apos;s web address could not be checked: the person cancelled; put in brackets after a sentence</extracomment>
        <translation>se canceló</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the server answered with status %1</source>
        <extracomment>Why a web address shows another page: %1 is an HTTP status such as 404; put in brackets after a sentence</extracomment>
        <translation>el servidor respondió con el código %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its page lacks the line &quot;%1&quot;</source>
        <extracomment>Why a web address shows another page: %1 is a line of the page sent; put in brackets after a sentence</extracomment>
        <translation>a la página que muestra le falta la línea &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Your page is live at %1</source>
        <extracomment>The upload&apos;s status line after the check of the page&apos;s web address; %1 is the address</extracomment>
        <translation>Su página ya está publicada en %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your page was uploaded, but %1 shows a different page. The folder on the server may not be the one your web host publishes: check the server&apos;s folder in Edit WWW Server List (%2)</source>
        <extracomment>%1 is the page&apos;s web address, %2 what differs. &quot;Edit WWW Server List&quot; is the Send stage&apos;s button</extracomment>
        <translation>Su página se ha subido, pero %1 muestra otra página. Puede que la carpeta del servidor no sea la que su proveedor de alojamiento publica en la web: revise la carpeta del servidor en Editar servidores WWW (%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your page was uploaded, but %1 could not be reached (%2)</source>
        <extracomment>%1 is the page&apos;s web address, %2 why it could not be reached</extracomment>
        <translation>Su página se ha subido, pero %1 no está accesible (%2)</translation>
    </message>
</context>
<context>
    <name>MagickCodec</name>
    <message>
        <location filename="../../src/pictures/magickcodec.cpp" line="+106"/>
        <source>the picture&apos;s data could not be decoded</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>no se pudieron descodificar los datos de la imagen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>there is not enough memory for it</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>no hay memoria suficiente para ella</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <location filename="../../src/shell/mainmenus.cpp" line="+43"/>
        <source>Sounds</source>
        <extracomment>An item of the File menu that switches the program&apos;s sounds on and off</extracomment>
        <translation>Sonidos</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Edit</source>
        <extracomment>A menu of the main window&apos;s menu bar</extracomment>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Takes back the last change to your page: a block added, moved or shredded, a text typed, a style chosen. Undo again to go further back.</source>
        <translation>Anula el último cambio en su página: un bloque añadido, movido o triturado, un texto escrito, un estilo elegido. Deshaga otra vez para ir más atrás.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Does again the change you last took back with Undo.</source>
        <translation>Vuelve a hacer el último cambio que anuló con Deshacer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Language</source>
        <extracomment>A submenu of the Help menu that lists the languages the program speaks</extracomment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Undo</source>
        <extracomment>The Edit menu&apos;s Undo item while there is nothing to undo</extracomment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s Undo item; %1 is the step it takes back, such as &quot;Move Heading&quot;</extracomment>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo</source>
        <extracomment>The Edit menu&apos;s Redo item while there is nothing to redo</extracomment>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo %1</source>
        <extracomment>The Edit menu&apos;s Redo item; %1 is the step it does again, such as &quot;Move Heading&quot;</extracomment>
        <translation>&amp;Rehacer %1</translation>
    </message>
</context>
<context>
    <name>PageHistory</name>
    <message>
        <location filename="../../src/page/pagehistory.cpp" line="+16"/>
        <source>Paragraph</source>
        <extracomment>A kind of block, named in the Edit menu&apos;s steps (&quot;Move Paragraph&quot;)</extracomment>
        <translation>Párrafo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link</source>
        <extracomment>A kind of block: a link to another web page, named in the Edit menu&apos;s steps (&quot;Move Link&quot;)</extracomment>
        <translation>Enlace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <extracomment>A kind of block: a picture, named in the Edit menu&apos;s steps (&quot;Move Image&quot;)</extracomment>
        <translation>Imagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heading</source>
        <extracomment>A kind of block, named in the Edit menu&apos;s steps (&quot;Move Heading&quot;)</extracomment>
        <translation>Encabezado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E-mail</source>
        <extracomment>A kind of block: a link that writes an e-mail, named in the Edit menu&apos;s steps (&quot;Move E-mail&quot;)</extracomment>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line</source>
        <extracomment>A kind of block: a horizontal line, named in the Edit menu&apos;s steps (&quot;Move Line&quot;)</extracomment>
        <translation>Línea</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Add %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo; %1 is a kind of block, such as &quot;Heading&quot;</extracomment>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo; %1 is a kind of block, such as &quot;Heading&quot;</extracomment>
        <translation>Mover %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shred %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo: a block thrown into the shredder; %1 is a kind of block</extracomment>
        <translation>Triturar %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo; %1 is a kind of block, such as &quot;Heading&quot;</extracomment>
        <translation>Editar %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Align %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo; %1 is a kind of block, such as &quot;Heading&quot;</extracomment>
        <translation>Alinear %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New Line After %1</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo: the &quot;start new line&quot; button; %1 is a kind of block</extracomment>
        <translation>Nueva línea tras %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose Picture</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo</extracomment>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change Page Title</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo</extracomment>
        <translation>Cambiar título de la página</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose Style</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo</extracomment>
        <translation>Elegir estilo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Logo Box</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo: the box that puts the program&apos;s logo on the page</extracomment>
        <translation>Casilla del logo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit HTML</source>
        <extracomment>A step of the Edit menu&apos;s Undo and Redo: hand edits in the HTML view</extracomment>
        <translation>Editar HTML</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <location filename="../../src/base/paths.cpp" line="+185"/>
        <source>%1 is no folder</source>
        <extracomment>Why a folder for temporary files cannot be had; %1 is a folder</extracomment>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 can be changed by other accounts</source>
        <translation>%1 se puede modificar desde otras cuentas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be made (%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>%1 no se puede crear (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is a link or no folder</source>
        <translation>%1 es un enlace o no es una carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be opened (%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>%1 no se puede abrir (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 belongs to another account</source>
        <translation>%1 pertenece a otra cuenta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is open to other accounts</source>
        <translation>%1 está abierta a otras cuentas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be made</source>
        <translation>%1 no se puede crear</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>There is no folder of your own for temporary files.</source>
        <translation>No hay ninguna carpeta propia para los archivos temporales.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No folder of your own for temporary files: %1.</source>
        <extracomment>%1 is one or more reasons such as &quot;/run/user/1000 belongs to another account&quot;</extracomment>
        <translation>No hay ninguna carpeta propia para los archivos temporales: %1.</translation>
    </message>
</context>
<context>
    <name>PhonePage</name>
    <message>
        <location filename="../../src/html/phonepage.cpp" line="+217"/>
        <source>Made with Pavlet Express</source>
        <translation>Hecho con Pavlet Express</translation>
    </message>
</context>
<context>
    <name>PictureComponent</name>
    <message>
        <location filename="../../src/pictures/picturecomponent.cpp" line="+74"/>
        <source>it is too large (%1 × %2 pixels; this program takes pictures of up to %3 million pixels)</source>
        <extracomment>Why a picture could not be read; %1 × %2 is its size in pixels, %3 the largest number of millions</extracomment>
        <translation>es demasiado grande (%1 × %2 píxeles; este programa admite imágenes de hasta %3 millones de píxeles)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it is too large for this program (%1)</source>
        <extracomment>Why a picture could not be read; %1 is the imaging library&apos;s own words</extracomment>
        <translation>es demasiado grande para este programa (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is damaged or is not a real %1 picture (%2)</source>
        <extracomment>Why a picture could not be read; %1 is a format such as &quot;JPEG&quot;, %2 the reader&apos;s own words</extracomment>
        <translation>el archivo está dañado o no es una imagen %1 de verdad (%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the file is incomplete; it may have been cut off while it was copied or downloaded</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>el archivo está incompleto; puede que se cortara al copiarlo o descargarlo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 pictures cannot be read on this computer, because Qt&apos;s reader for them is not installed</source>
        <extracomment>Why a picture could not be read; %1 is a format such as &quot;TIFF&quot;</extracomment>
        <translation>las imágenes %1 no se pueden leer en este ordenador, porque no está instalado el lector de Qt para ellas</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the file does not exist</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is a folder, not a file</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is empty</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is larger than %1 MB</source>
        <extracomment>Why a picture could not be read; %1 is a number of megabytes</extracomment>
        <translation>el archivo ocupa más de %1 MB</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+24"/>
        <source>the file cannot be opened (%1)</source>
        <extracomment>Why a picture could not be read; %1 is the system&apos;s reason</extracomment>
        <translation>el archivo no se puede abrir (%1)</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>it is not a picture in one of the formats JPEG, BMP, GIF, PCX, PNG, Photo CD, TIFF, TGA or EPS</source>
        <extracomment>Why a picture could not be read</extracomment>
        <translation>no es una imagen en uno de los formatos JPEG, BMP, GIF, PCX, PNG, Photo CD, TIFF, TGA o EPS</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file cannot be read (%1)</source>
        <extracomment>Why a picture could not be read; %1 is the system&apos;s reason</extracomment>
        <translation>el archivo no se puede leer (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The picture &apos;%1&apos; could not be read: %2.</source>
        <extracomment>%1 is the picture&apos;s file name, %2 the reason, such as &quot;the file is empty&quot;</extracomment>
        <translation>No se pudo leer la imagen &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>All Graphic Files</source>
        <extracomment>The first entry of a picture chooser&apos;s list of file types</extracomment>
        <translation>Todos los archivos de imagen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no picture came out of it</source>
        <extracomment>Why a picture could not be read, in brackets after &quot;the file is damaged or is not a real JPEG picture&quot;</extracomment>
        <translation>no produjo ninguna imagen</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+17"/>
        <source>its size could not be found</source>
        <extracomment>Why a picture could not be read, in brackets after &quot;the file is damaged or is not a real JPEG picture&quot;</extracomment>
        <translation>no se pudo averiguar su tamaño</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The picture could not be saved as &apos;%1&apos;: %2.</source>
        <extracomment>%1 is the file name, %2 the reason, such as &quot;there is not enough memory&quot;</extracomment>
        <translation>No se pudo guardar la imagen como &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>there is no picture to save</source>
        <extracomment>Why a picture could not be saved</extracomment>
        <translation>no hay ninguna imagen que guardar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the quality must be between 0 and 100, not %1</source>
        <extracomment>Why a picture could not be saved; %1 is the quality asked for</extracomment>
        <translation>la calidad debe estar entre 0 y 100 (se pidió %1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>there is not enough memory</source>
        <extracomment>Why a picture could not be saved</extracomment>
        <translation>no hay memoria suficiente</translation>
    </message>
</context>
<context>
    <name>PictureFormat</name>
    <message>
        <location filename="../../src/pictures/pictureformat.cpp" line="+120"/>
        <source>unknown</source>
        <extracomment>The name of a picture format that is not known, in &quot;not a real unknown picture&quot;</extracomment>
        <translation>desconocida</translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <location filename="../../src/page/pictureimport.cpp" line="+66"/>
        <source>All Graphic Files</source>
        <extracomment>The first entry of the picture chooser&apos;s list of file types</extracomment>
        <translation>Todos los archivos de imagen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The picture &quot;%1&quot; cannot be used: it could not be read. The image block is unchanged.</source>
        <extracomment>%1 is the picture&apos;s file</extracomment>
        <translation>No se puede usar la imagen &quot;%1&quot;: no se pudo leer. El bloque Imagen no ha cambiado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture &quot;%1&quot; cannot be used: %2 The image block is unchanged.</source>
        <extracomment>%1 is the picture&apos;s file, %2 the reason (a sentence)</extracomment>
        <translation>No se puede usar la imagen &quot;%1&quot;: %2 El bloque Imagen no ha cambiado.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The picture could not be copied to &quot;%1&quot;: %2 The image block is unchanged.</source>
        <extracomment>%1 is where the copy was to go, %2 the system&apos;s reason</extracomment>
        <translation>No se pudo copiar la imagen en &quot;%1&quot;: %2 El bloque Imagen no ha cambiado.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The picture could not be made into a JPEG (%1); the copy &quot;%2&quot; is used as it is.</source>
        <extracomment>%1 is the reason, %2 the copied picture&apos;s file</extracomment>
        <translation>No se pudo convertir la imagen en JPEG (%1); se usa la copia &quot;%2&quot; tal como está.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../../src/base/picturewords.h" line="+21"/>
        <source>Choose</source>
        <extracomment>The first of the four steps, on its badge in the toolbar: choosing a page to start from. About 9 letters fit; longer words are drawn smaller.</extracomment>
        <translation>Elegir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Build</source>
        <extracomment>The second step, on its badge in the toolbar: building the page from Web Blocks. About 9 letters fit.</extracomment>
        <translation>Construir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View</source>
        <extracomment>The third step, on its badge in the toolbar: looking at the page. About 9 letters fit.</extracomment>
        <translation>Ver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <extracomment>The fourth step, on its badge in the toolbar: uploading the page. About 9 letters fit.</extracomment>
        <translation>Enviar</translation>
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
        <translation>¡Enviado!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paragraph</source>
        <extracomment>A Web Block on its brick (Build step) and the title of its editing panel. On the brick about 9 letters fit, longer words are drawn smaller.</extracomment>
        <translation>Párrafo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link</source>
        <extracomment>A Web Block on its brick and the title of its panel. About 9 letters fit.</extracomment>
        <translation>Enlace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <extracomment>A Web Block on its brick and the title of its panel. About 9 letters fit.</extracomment>
        <translation>Imagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heading</source>
        <extracomment>A Web Block on its brick and the title of its panel. About 9 letters fit.</extracomment>
        <translation>Encabezado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E-mail</source>
        <extracomment>A Web Block (a link that writes an e-mail) on its brick and the title of its panel. About 9 letters fit.</extracomment>
        <translation>Correo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line</source>
        <extracomment>The Web Block that draws a horizontal line, on its brick. About 9 letters fit.</extracomment>
        <translation>Línea</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontal Line</source>
        <extracomment>The title of the editing panel of the line block. About 15 letters fit.</extracomment>
        <translation>Línea horizontal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web Block</source>
        <extracomment>Small words at the right end of every block panel&apos;s title. About 10 letters fit.</extracomment>
        <translation>Bloque Web</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Full Screen</source>
        <extracomment>A button under the page on the View step: the page fills the window. About 11 letters fit.</extracomment>
        <translation>Ampliar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal Size</source>
        <extracomment>The same button when the page fills the window: back to the normal view. About 11 letters fit.</extracomment>
        <translation>Reducir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <extracomment>The button that ends the program. About 6 letters fit.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pick a page</source>
        <extracomment>First line of the empty template preview, &quot;Pick a page / to see it here&quot;, with an arrow to the list beside it. About 18 letters fit.</extracomment>
        <translation>Elija una página</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>to see it here</source>
        <extracomment>Second line of &quot;Pick a page / to see it here&quot;. About 16 letters fit.</extracomment>
        <translation>para verla aquí</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Page!</source>
        <extracomment>The person&apos;s own page on a little card among well-known sites (Send step). About 10 letters fit.</extracomment>
        <translation>¡Su página!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the easy way to the Web!</source>
        <extracomment>Under the name &quot;Pavlet Express&quot; in the About box. About 30 letters fit.</extracomment>
        <translation>¡el camino fácil hacia la Web!</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <location filename="../../src/base/prompter.cpp" line="+12"/>
        <source>Warning</source>
        <extracomment>The title of a message box</extracomment>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <extracomment>The title of a message box</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Information</source>
        <extracomment>The title of a message box</extracomment>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm</source>
        <extracomment>The title of a message box</extracomment>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location filename="../../src/base/prompter.h" line="+32"/>
        <source>All files (*)</source>
        <extracomment>The last entry of a file chooser&apos;s list of file types</extracomment>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <location filename="../../src/shell/qtprompter.cpp" line="+137"/>
        <source>Rename</source>
        <extracomment>The title of the box that asks for a page&apos;s new name</extracomment>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New name:</source>
        <extracomment>The label of the box that asks for a page&apos;s new name</extracomment>
        <translation>Nombre nuevo:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The key of the server %1 is not the one you trusted before. Someone may be pretending to be your server.

%2

Key fingerprint: %3

Trust this key for this server?</source>
        <extracomment>%1 is the server&apos;s address, %2 what was wrong with its key, %3 the key&apos;s fingerprint</extracomment>
        <translation>La clave del servidor %1 no es aquella en la que confió antes. Puede que alguien se esté haciendo pasar por su servidor.

%2

Huella de la clave: %3

¿Desea confiar en esta clave para este servidor?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The identity of the server %1 could not be verified.

%2

Key fingerprint: %3

Trust this key for this server?</source>
        <extracomment>%1 is the server&apos;s address, %2 what was wrong with its key, %3 the key&apos;s fingerprint</extracomment>
        <translation>No se pudo comprobar la identidad del servidor %1.

%2

Huella de la clave: %3

¿Desea confiar en esta clave para este servidor?</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <location filename="../../src/base/safesave.cpp" line="+13"/>
        <location line="+7"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file name, %2 the system&apos;s reason</extracomment>
        <translation>No se puede escribir &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ServerList</name>
    <message>
        <location filename="../../src/servers/serverlist.cpp" line="+157"/>
        <source>The server&apos;s address holds a control character, such as a line break. Please type it again without one; nothing is sent to a server until then.</source>
        <translation>La dirección del servidor contiene un carácter de control, como un salto de línea. Escríbala de nuevo sin él; hasta entonces no se envía nada a ningún servidor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s user name holds a control character, such as a line break. Please type it again without one; nothing is sent to a server until then.</source>
        <translation>El nombre de usuario del servidor contiene un carácter de control, como un salto de línea. Escríbalo de nuevo sin él; hasta entonces no se envía nada a ningún servidor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s password holds a control character, such as a line break. Please type it again without one; nothing is sent to a server until then.</source>
        <translation>La contraseña del servidor contiene un carácter de control, como un salto de línea. Escríbala de nuevo sin él; hasta entonces no se envía nada a ningún servidor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s directory holds a control character, such as a line break. Please type it again without one; nothing is sent to a server until then.</source>
        <translation>El directorio del servidor contiene un carácter de control, como un salto de línea. Escríbalo de nuevo sin él; hasta entonces no se envía nada a ningún servidor.</translation>
    </message>
</context>
<context>
    <name>Stages</name>
    <message>
        <location filename="../../src/shell/stages.cpp" line="+79"/>
        <source>Step 1 of 4: Choose a page</source>
        <translation>Paso 1 de 4: Elegir una página</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 2 of 4: Build your page</source>
        <translation>Paso 2 de 4: Construir su página</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 3 of 4: View your page</source>
        <translation>Paso 3 de 4: Ver su página</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step 4 of 4: Send your page to the web</source>
        <translation>Paso 4 de 4: Enviar su página a la web</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sent! Your page is on the web</source>
        <translation>¡Enviado! Su página está en la web</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <location filename="../../src/base/stringtable.cpp" line="+23"/>
        <source>6 (Thickest)</source>
        <translation>6 (Gruesísima)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 (Thicker)</source>
        <translation>5 (Más gruesa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 (Thick)</source>
        <translation>4 (Gruesa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 (Thin)</source>
        <translation>3 (Fina)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 (Thinner)</source>
        <translation>2 (Más fina)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 (Thinnest)</source>
        <translation>1 (Finísima)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 (Largest)</source>
        <translation>1 (Máximo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 (Larger)</source>
        <translation>2 (Mayor)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 (Large)</source>
        <translation>3 (Grande)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 (Small)</source>
        <translation>4 (Pequeño)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 (Smaller)</source>
        <translation>5 (Menor)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6 (Smallest)</source>
        <translation>6 (Mínimo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[None]</source>
        <translation>[Ninguno]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must first save the current document before uploading to a Web Server.</source>
        <translation>Antes de subir la página a un servidor web, debe guardar el documento actual.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to choose a Web Server to upload your files to.</source>
        <translation>Debe elegir el servidor web al que subir sus archivos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before continuing, you will need to save the Pavlet Express File.</source>
        <translation>Antes de continuar, tendrá que guardar el archivo de Pavlet Express.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before continuing, you will need to save changes to the Pavlet Express File.</source>
        <translation>Antes de continuar, tendrá que guardar los cambios del archivo de Pavlet Express.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have made changes to your HTML. If you go back now, you will lose these changes. Do you want to go back?</source>
        <translation>Ha hecho cambios en el HTML. Si vuelve atrás ahora, perderá esos cambios. ¿Desea volver atrás?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save the changes to your Pavlet Express File?</source>
        <translation>¿Desea guardar los cambios en el archivo de Pavlet Express?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pavlet Express Version 1.0 Document</source>
        <translation>Documento de Pavlet Express versión 1.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have made changes to your HTML. If you go on, you will lose these changes. Do you want to go on?</source>
        <translation>Ha hecho cambios en el HTML. Si continúa, perderá esos cambios. ¿Desea continuar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document Text</source>
        <translation>Texto del documento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard Link</source>
        <translation>Enlace normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active Link</source>
        <translation>Enlace activo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visited Link</source>
        <translation>Enlace visitado</translation>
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
        <translation>Editar servidores WWW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> WWW Server to Upload to:</source>
        <translation> Servidor WWW de destino:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate Web</source>
        <translation>Girar la red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now that you have completed your Web Page, you can upload it to your Web Server.  Once you have chosen your WWW server to upload to, simply click on the flashing Web Page and your page will be transferred to the internet.</source>
        <translation>Ahora que ha terminado su página web, puede subirla a su servidor web.  Cuando haya elegido el servidor WWW de destino, solo tiene que hacer clic en la página web que parpadea y su página se transferirá a Internet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files to upload to the server:</source>
        <translation>Archivos para subir al servidor:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Pavlet Express Logo</source>
        <translation>Insertar logo de Pavlet Express</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to Pavlet Express, the easy way to the Web!</source>
        <translation>¡Bienvenido a Pavlet Express, el camino fácil hacia la Web!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can choose a pre-designed page template below, or skip straight to &apos;build your page&apos; and design your page from scratch.  (You can change any page, any time, by moving WebBlocks.)</source>
        <translation>Puede elegir abajo una plantilla de página ya diseñada, o pasar directamente a &apos;construir su página&apos; y diseñarla desde cero.  (Puede cambiar cualquier página, en cualquier momento, moviendo los Bloques Web.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Web Pages:</source>
        <translation> Páginas web:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview:</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select your file to open.</source>
        <translation>Seleccione el archivo que desea abrir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill in the appropriate details to complete your Web Block.</source>
        <translation>Rellene los datos necesarios para completar su Bloque Web.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag Web Blocks over, then up/down to create your page layout.</source>
        <translation>Arrastre Bloques Web a la pila y muévalos arriba o abajo para organizar su página.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a horizontal line for design effect.</source>
        <translation>Cree una línea horizontal como elemento de diseño.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you leave the boxes blank, the line will appear all the way (100%) across the page.  Lines are a good way to seperate your page contents, for example, separating a picture from some text.</source>
        <translation>Si deja los cuadros en blanco, la línea ocupará todo el ancho (100%) de la página.  Las líneas son una buena forma de separar el contenido de su página, por ejemplo, una imagen de un texto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How wide is this line (as a percentage of the page)</source>
        <translation>Ancho de la línea (en porcentaje de la página)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type your paragraph text here:</source>
        <translation>Escriba aquí el texto del párrafo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can align this block of text to the left, center or right of the page. Just enter your paragraph text in the field below. </source>
        <translation>Puede alinear este bloque de texto a la izquierda, al centro o a la derecha de la página. Solo tiene que escribir el texto del párrafo en el campo de abajo. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start new line for next block</source>
        <translation>Nueva línea para el bloque siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A paragraph will appear as a block of plain text.</source>
        <translation>Un párrafo aparece como un bloque de texto normal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any text to display before the link?</source>
        <translation>¿Algún texto antes del enlace?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> What is the text to click on?</source>
        <translation> ¿Qué texto servirá de enlace?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any other text to follow this link?</source>
        <translation>¿Algún texto más después del enlace?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When readers of your page click on this link, it takes them to any web site whose URL you enter.</source>
        <translation>Cuando los lectores de su página hagan clic en este enlace, irán al sitio web cuya URL escriba usted.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source> What is the URL of the page you wish to link to?</source>
        <translation> ¿Cuál es la URL de la página de destino?</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>e.g. Text before link</source>
        <translation>p. ej. Texto antes del enlace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>www.my-favourite-site.com</source>
        <translation>www.mi-sitio-favorito.com</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text after link.</source>
        <translation>texto tras el enlace.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the location of your image file :</source>
        <translation>Indique la ubicación del archivo de imagen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height :</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Width :</source>
        <translation> Ancho:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text description of the image :</source>
        <translation>Descripción de la imagen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can make this image a link to another Web Page. Just type in the URL below.</source>
        <translation>Puede convertir esta imagen en un enlace a otra página web. Solo tiene que escribir la URL abajo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add an image to your page.  Images help to liven up a Web Page.</source>
        <translation>Añada una imagen a su página.  Las imágenes dan vida a una página web.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The heading is the title for your page or a section of the page.</source>
        <translation>El encabezado es el título de su página o de una sección de la página.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heading text:</source>
        <translation>Texto del encabezado:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> What is the size of the heading?</source>
        <translation> ¿Qué tamaño tendrá el encabezado?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>People often use H1 (the biggest size) headings at the start, then smaler ones for the rest.  But you can use different sizes for any effects you want, anywhere you want.</source>
        <translation>Se suele usar H1 (el tamaño más grande) para el encabezado del principio y tamaños menores para el resto.  Pero puede usar distintos tamaños para lograr el efecto que quiera, donde quiera.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> What is the e-mail address?</source>
        <translation> ¿Cuál es la dirección de correo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> What is the text to click on for the e-mail link?</source>
        <translation> ¿Qué texto servirá de enlace de correo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any other text to follow this e-mail link?</source>
        <translation>¿Algún texto más después del enlace de correo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any text to appear before the e-mail link?</source>
        <translation>¿Algún texto antes del enlace de correo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e.g. Text before</source>
        <translation>p. ej. Texto antes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text to click on</source>
        <translation>texto del enlace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text after.</source>
        <translation>texto después.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> When readers of your page click on this link, it pops up an e-mail screen pre-addressed to you or anyone you choose.</source>
        <translation> Cuando los lectores de su página hagan clic en este enlace, se abrirá una ventana de correo electrónico ya dirigida a usted o a quien usted elija.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Web Blocks</source>
        <translation> Bloques Web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Web Block</source>
        <translation>Triturar bloque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the Web tab to preview your page.  You can change the look by returning to &apos;Build Your Page&apos;, or click on HTML to see the code Pavlet Express has created.  If you know HTML, you can change the code to change your page.  If not - learn it right here!</source>
        <translation>Haga clic en la pestaña Web para ver su página.  Puede cambiar su aspecto volviendo a &apos;Construir su página&apos;, o hacer clic en HTML para ver el código que ha creado Pavlet Express.  Si conoce HTML, puede cambiar el código para cambiar su página.  Si no, ¡apréndalo aquí mismo!</translation>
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
        <translation>Editar estilos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Title:</source>
        <translation>Título de la página:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to toggle your preview size from normal to full screen.</source>
        <translation>Haga clic aquí para cambiar la vista previa de tamaño normal a pantalla completa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to leave Pavlet Express.</source>
        <translation>Haga clic aquí para salir de Pavlet Express.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Make Template</source>
        <translation>Crear &amp;plantilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External Preview</source>
        <translation>Vista previa externa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What&apos;s This?</source>
        <translation>¿Qué es esto?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;name</source>
        <translation>Cambiar &amp;nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the logo to visit </source>
        <translation>Haga clic en el logo para visitar </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the logo to view your Web Page</source>
        <translation>Haga clic en el logo para ver su página web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There has been an error previewing this site with your Web Browser.</source>
        <translation>Se ha producido un error al mostrar este sitio en su navegador web.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete the Pavlet Express file</source>
        <translation>¿Seguro que desea eliminar el archivo de Pavlet Express</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Web Page name cannot contain any of the following characters : \/:*?&quot;&lt;&gt;|</source>
        <translation>El nombre de una página web no puede contener ninguno de estos caracteres: \/:*?&quot;&lt;&gt;|</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pavlet Express has pasted the HTML code into Pavlet Professional 4. To maintain any URLs within the document it should be saved to your Pavlet Express HTML directory.</source>
        <translation>Pavlet Express ha pegado el código HTML en Pavlet Professional 4. Para conservar las URL del documento, guárdelo en su carpeta HTML de Pavlet Express.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pavlet Express was unable to communicate with Pavlet Professional 4. Please re-start both programs.</source>
        <translation>Pavlet Express no ha podido comunicarse con Pavlet Professional 4. Reinicie los dos programas.</translation>
    </message>
</context>
<context>
    <name>StyleList</name>
    <message>
        <location filename="../../src/styles/stylelist.cpp" line="+116"/>
        <source>The style file is too short to hold a count of styles.</source>
        <translation>El archivo de estilos es demasiado corto para contener el número de estilos.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+10"/>
        <source>The style file ends inside style %1.</source>
        <extracomment>%1 is the style&apos;s place in the file</extracomment>
        <translation>El archivo de estilos termina dentro del estilo %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Style %1 has a colour that is not a colour: &quot;%2&quot;.</source>
        <extracomment>%1 is the style&apos;s place in the file, %2 what the file holds in place of a colour</extracomment>
        <translation>El estilo %1 tiene un color que no es un color: &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TBlockPanels</name>
    <message>
        <location filename="../../src/page/blockpanels.cpp" line="+536"/>
        <source>Paragraph</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>Párrafo</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Link</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>Enlace</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Image</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>Imagen</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Heading</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>Encabezado</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>E-mail</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>Correo</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Line</source>
        <extracomment>The title of the panel of a kind of block</extracomment>
        <translation>Línea</translation>
    </message>
</context>
<context>
    <name>TChoosePanel</name>
    <message>
        <location filename="../../src/documents/choosepanel.cpp" line="+83"/>
        <source>Web pages to start from</source>
        <translation>Páginas web para empezar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The page templates and your own documents: choose one, then go on to Build.</source>
        <translation>Las plantillas de página y sus propios documentos: elija una y después pase a Construir.</translation>
    </message>
</context>
<context>
    <name>TExecFile</name>
    <message>
        <location filename="../../src/html/execfile.cpp" line="+108"/>
        <source>&quot;%1&quot; is not a program.</source>
        <extracomment>Why a file could not be opened; %1 is the command line</extracomment>
        <translation>&quot;%1&quot; no es un programa.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No program is associated with &quot;%1&quot;.</source>
        <extracomment>Why a file could not be opened; %1 is the file</extracomment>
        <translation>No hay ningún programa asociado a &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 ended abnormally.</source>
        <extracomment>%1 is a program, such as a web browser</extracomment>
        <translation>%1 terminó de forma anómala.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not open the file (exit status %2).</source>
        <extracomment>%1 is a program, such as a web browser; %2 the number it ended with</extracomment>
        <translation>%1 no pudo abrir el archivo (código de salida %2).</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <location filename="../../src/shell/helpviewer.cpp" line="+109"/>
        <source>There is no help for this item.</source>
        <translation>No hay ayuda para este elemento.</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <location filename="../../src/shell/helpwindow.cpp" line="+32"/>
        <source>&amp;Back</source>
        <extracomment>A button of the help window: back to the page shown before</extracomment>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pavlet Express Help</source>
        <translation>Ayuda de Pavlet Express</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Contents</source>
        <extracomment>A button of the help window: shows the help&apos;s table of contents</extracomment>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search the help</source>
        <translation>Buscar en la ayuda</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>No topic holds these words.</source>
        <translation>Ningún tema contiene estas palabras.</translation>
    </message>
</context>
<context>
    <name>TLowerPanel</name>
    <message>
        <location filename="../../src/shell/lowerpanel.cpp" line="+24"/>
        <source>Full Screen</source>
        <extracomment>The name assistive technology gives the picture that toggles the full-screen preview</extracomment>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the preview of the View step over the whole window, or back in its place.</source>
        <translation>Muestra la vista previa del paso Ver en toda la ventana, o la devuelve a su sitio.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Exit</source>
        <extracomment>The name assistive technology gives the picture that closes the program</extracomment>
        <translation>Salir</translation>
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
        <translation>Enviar todo de nuevo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Server to upload to</source>
        <translation>Servidor de destino</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Files to upload</source>
        <translation>Archivos para subir</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Upload the page</source>
        <extracomment>Read out by assistive technology for the flashing page on the Send stage</extracomment>
        <translation>Subir la página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The flashing page: sends your page and its pictures to the chosen server.</source>
        <translation>La página que parpadea: envía su página y sus imágenes al servidor elegido.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Your page on the web</source>
        <extracomment>Read out by assistive technology for the person&apos;s page under the magnifying glass of the Send stage</extracomment>
        <translation>Su página en la web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Web site %1</source>
        <extracomment>Read out by assistive technology for a site under the magnifying glass; %1 is its web address</extracomment>
        <translation>Sitio web %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Turn the web left</source>
        <extracomment>Read out by assistive technology for the arrow at the web&apos;s lower left corner</extracomment>
        <translation>Girar la red a la izquierda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn the web right</source>
        <extracomment>Read out by assistive technology for the arrow at the web&apos;s lower right corner</extracomment>
        <translation>Girar la red a la derecha</translation>
    </message>
</context>
<context>
    <name>TStackWidget</name>
    <message>
        <location filename="../../src/page/stackwidget.cpp" line="+34"/>
        <source>Paragraph</source>
        <extracomment>A kind of block, in &quot;Paragraph Web Block&quot; and the names of the stack&apos;s blocks</extracomment>
        <translation>Párrafo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link</source>
        <extracomment>A kind of block: a link to another web page</extracomment>
        <translation>Enlace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <extracomment>A kind of block: a picture</extracomment>
        <translation>Imagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heading</source>
        <extracomment>A kind of block, in &quot;Heading Web Block&quot; and the names of the stack&apos;s blocks</extracomment>
        <translation>Encabezado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E-mail</source>
        <extracomment>A kind of block: a link that writes an e-mail</extracomment>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line</source>
        <extracomment>A kind of block: a horizontal line</extracomment>
        <translation>Línea</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Click to fill in this Web Block; drag it up or down to move it, or onto the shredder to delete it.
Keys: Alt+Up / Alt+Down select, Alt+Shift+Up / Alt+Shift+Down move, Alt+Delete shreds.</source>
        <translation>Haga clic para rellenar este Bloque Web; arrástrelo arriba o abajo para moverlo, o a la trituradora para eliminarlo.
Teclas: Alt+Arriba / Alt+Abajo seleccionan, Alt+Mayús+Arriba / Alt+Mayús+Abajo mueven, Alt+Supr tritura.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1, block %2 of %3</source>
        <extracomment>How assistive technology names a block of the stack: its kind, its place and the number of blocks</extracomment>
        <translation>%1, bloque %2 de %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2, block %3 of %4</source>
        <extracomment>How assistive technology names a block of the stack: its kind, what it says, its place and the number of blocks (&quot;Heading: The Family News, block 1 of 5&quot;)</extracomment>
        <translation>%1: %2, bloque %3 de %4</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 Web Block: drag it into the stack on the right, or press %2 to add one below the selected block.</source>
        <extracomment>The tip of a brick of the palette; %1 is its kind (&quot;Heading&quot;), %2 its key (&quot;Alt+4&quot;)</extracomment>
        <translation>Bloque Web %1: arrástrelo a la pila de la derecha, o pulse %2 para añadir uno debajo del bloque seleccionado.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 Web Block</source>
        <extracomment>How assistive technology names a brick of the palette; %1 is its kind (&quot;Heading&quot;)</extracomment>
        <translation>Bloque Web %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Drop a Web Block here to delete it (or select it and press Alt+Delete).</source>
        <translation>Suelte aquí un Bloque Web para eliminarlo (o selecciónelo y pulse Alt+Supr).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shredder</source>
        <extracomment>How assistive technology names the shredder, where blocks are dropped to delete them</extracomment>
        <translation>Trituradora</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scroll the stack</source>
        <translation>Desplazar la pila</translation>
    </message>
</context>
<context>
    <name>TToolbar</name>
    <message>
        <location filename="../../src/shell/toolbar.cpp" line="+54"/>
        <source>Steps</source>
        <extracomment>The name assistive technology gives the toolbar of the four steps</extracomment>
        <translation>Pasos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The four steps to your web page: Choose, Build, View and Send.</source>
        <translation>Los cuatro pasos hasta su página web: Elegir, Construir, Ver y Enviar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose, build, view and send your page: click a step to go there.</source>
        <translation>Elija, construya, vea y envíe su página: haga clic en un paso para ir a él.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Build</source>
        <translation>Construir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a template or one of your documents to start from (Ctrl+1).</source>
        <translation>Elija una plantilla o uno de sus documentos para empezar (Ctrl+1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build your page from Web Blocks (Ctrl+2).</source>
        <translation>Construya su página con Bloques Web (Ctrl+2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View your page as it will look, and choose its style (Ctrl+3).</source>
        <translation>Vea su página tal como se verá y elija su estilo (Ctrl+3).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send your page to your web server (Ctrl+4).</source>
        <translation>Envíe su página a su servidor web (Ctrl+4).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sent!</source>
        <translation>¡Enviado!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your page is on the web.</source>
        <translation>Su página está en la web.</translation>
    </message>
</context>
<context>
    <name>TViewPanel</name>
    <message>
        <location filename="../../src/html/viewpanel.cpp" line="+58"/>
        <source>Make my page fit phones</source>
        <extracomment>A check box of the View step, beside the style list (short: the window has a fixed size)</extracomment>
        <translation>Adaptar mi página a teléfonos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page title</source>
        <translation>Título de la página</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Preview of your page</source>
        <translation>Vista previa de su página</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HTML of your page</source>
        <translation>HTML de su página</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Makes a page for today&apos;s browsers that fits any screen, from a phone&apos;s to a desktop&apos;s, instead of the classic page.</source>
        <translation>Crea una página para los navegadores actuales que se adapta a cualquier pantalla, de la de un teléfono a la de un ordenador de escritorio, en lugar de la página clásica.</translation>
    </message>
</context>
<context>
    <name>TWizardFrame</name>
    <message>
        <location filename="../../src/wizard/wizardframe.cpp" line="+52"/>
        <source>Next &gt;&amp;&gt;</source>
        <extracomment>A wizard&apos;s button; &quot;&amp;&gt;&quot; marks the key that presses it</extracomment>
        <translation>Siguiente &gt;&amp;&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;&lt;&lt; Back</source>
        <extracomment>A wizard&apos;s button</extracomment>
        <translation>&amp;&lt;&lt; Atrás</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Finish</source>
        <extracomment>A wizard&apos;s button</extracomment>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <extracomment>A wizard&apos;s button</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <extracomment>A wizard&apos;s button</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;Delete</source>
        <extracomment>A button of a wizard&apos;s list page: deletes the selected entry</extracomment>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click FINISH to return to Pavlet Express.</source>
        <extracomment>FINISH is the wizard&apos;s Finish button</extracomment>
        <translation>Haga clic en FINALIZAR para volver a Pavlet Express.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../../src/shell/aboutbox.cpp" line="+24"/>
        <source>Copyright © 2026 the Pavlet Express developers</source>
        <translation>Copyright © 2026 los desarrolladores de Pavlet Express</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version %1</source>
        <extracomment>The About box&apos;s version line; %1 is the version number</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>About Pavlet Express</source>
        <translation>Acerca de Pavlet Express</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>You bloody beauty plonkish!</source>
        <extracomment>A joke shown in place of the version when the secret word is typed in the About box</extracomment>
        <translation>¡Ole, ole y ole, qué maravilla!</translation>
    </message>
</context>
<context>
    <name>TfrmConnectionTest</name>
    <message>
        <location filename="../../src/servers/connectiontestwindow.cpp" line="+16"/>
        <source>&amp;Details</source>
        <extracomment>A button of the Test Connection window: shows what the server itself said</extracomment>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test Connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>&amp;Close</source>
        <extracomment>The Cancel button of the Test Connection window, once the test is over</extracomment>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>TfrmHTMLWarn</name>
    <message>
        <location filename="../../src/html/htmlwarn.cpp" line="+13"/>
        <source>HTML Change Alert</source>
        <translation>Aviso de cambio en el HTML</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you make changes to your HTML directly, they will appear in your Web Page. However, if you move back to &apos;Build Your Page&apos;, these changes will be lost.</source>
        <extracomment>&apos;Build Your Page&apos; is the name of the program&apos;s second step</extracomment>
        <translation>Si hace cambios directamente en el HTML, aparecerán en su página web. Pero si vuelve a &apos;Construir su página&apos;, esos cambios se perderán.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Any changes you make here will not appear next time you load your Pavlet Express file. Do you still want to make changes to your HTML?</source>
        <translation>Los cambios que haga aquí no aparecerán la próxima vez que abra su archivo de Pavlet Express. ¿Desea hacer cambios en el HTML de todos modos?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Don&apos;t show this screen again.</source>
        <translation>No volver a mostrar esta pantalla.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Yes</source>
        <extracomment>A button: yes, make changes to the HTML</extracomment>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;No</source>
        <extracomment>A button: no, leave the HTML as it is</extracomment>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TfrmJoy</name>
    <message>
        <location filename="../../src/servers/joywindow.cpp" line="+29"/>
        <source>Don&apos;t show this screen again.</source>
        <translation>No volver a mostrar esta pantalla.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Upload Successful</source>
        <translation>Subida correcta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;OK</source>
        <extracomment>The button that closes the congratulations window after an upload</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Congratulations, your page has been successfully uploaded to the Internet.</source>
        <translation>Enhorabuena, su página se ha subido correctamente a Internet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you click on your page under the magnifying glass you can view your page using your favorite Web Browser. And after that why not rotate the web and check out the Web Pages of the people who helped you get on the Internet.</source>
        <translation>Si hace clic en su página bajo la lupa, podrá verla en su navegador web favorito. Y después, ¿por qué no gira la red y visita las páginas web de quienes le ayudaron a llegar a Internet?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If for some reason you can&apos;t click on your page to go and see your page on the Web, your ISP may have a non-standard upload procedure or you don&apos;t have a Web Browser on your system.</source>
        <translation>Si por algún motivo no puede hacer clic en su página para ir a verla en la Web, puede que su proveedor de Internet suba las páginas de una forma poco habitual o que no tenga un navegador web en su sistema.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>In both cases you need to contact your ISP for help to see your page on the Web.</source>
        <translation>En los dos casos, pida ayuda a su proveedor de Internet para ver su página en la Web.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../../src/shell/mainwindow.cpp" line="+170"/>
        <source>Scroll up and down</source>
        <translation>Desplazar arriba y abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll left and right</source>
        <translation>Desplazar a izquierda y derecha</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Added: %1</source>
        <extracomment>Said by a screen reader; %1 names the block: &quot;Heading: Our news, block 2 of 5&quot;</extracomment>
        <translation>Añadido: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Moved: %1</source>
        <extracomment>Said by a screen reader; %1 names the block where it now stands: &quot;Heading: Our news, block 3 of 5&quot;</extracomment>
        <translation>Movido: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 block shredded. Blocks left: %2</source>
        <extracomment>Said by a screen reader; %1 is the kind of block (&quot;Heading&quot;), %2 the number of blocks left</extracomment>
        <translation>Bloque %1 triturado. Bloques restantes: %2</translation>
    </message>
</context>
<context>
    <name>TfrmSaveInfo</name>
    <message>
        <location filename="../../src/shell/saveinfo.cpp" line="+12"/>
        <source>File Save Information</source>
        <translation>Consejo para guardar el archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If this is your first Web Page, and you want it to be the default page that people see when they visit your Web Site, you should save this this file under the name &apos;Index&apos;. This will create a file called &apos;Index.html&apos; on your Web Server.</source>
        <extracomment>&apos;Index&apos; and &apos;Index.html&apos; are file names and stay as they are</extracomment>
        <translation>Si esta es su primera página web y quiere que sea la página que la gente ve al visitar su sitio web, guarde este archivo con el nombre &apos;Index&apos;. Así se creará un archivo llamado &apos;Index.html&apos; en su servidor web.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Click here for a tutorial creating links.</source>
        <translation>Haga clic aquí para aprender a crear enlaces.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Don&apos;t show this screen again.</source>
        <translation>No volver a mostrar esta pantalla.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;OK</source>
        <extracomment>The button that closes the save advice</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmServerWizard</name>
    <message>
        <location filename="../../src/servers/serverlist.h" line="+12"/>
        <source>Common</source>
        <extracomment>The first entry of the server wizard&apos;s list of providers: no provider&apos;s settings. The wizard&apos;s text above the list calls it &apos;Common&apos;.</extracomment>
        <translation>Común</translation>
    </message>
    <message>
        <location filename="../../src/servers/serverwizard.cpp" line="+50"/>
        <source>Enter your &apos;Login&apos; name. This name is supplied to you by your Internet Service Provider. (ISP)</source>
        <translation>Escriba su nombre de &apos;Usuario&apos;. Este nombre se lo da su proveedor de servicios de Internet. (ISP)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your password. (given to you by your ISP)</source>
        <translation>Escriba su contraseña. (se la da su proveedor de Internet)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the Directory that your server looks in for your HTML files. (Usually www or public_html)</source>
        <translation>Escriba el Directorio en el que su servidor busca sus archivos HTML. (Normalmente www o public_html)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full URL for your Web Site:</source>
        <translation>URL completa de su sitio web:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter your GeoCities member name:</source>
        <translation>Escriba su nombre de miembro de GeoCities:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter your GeoCities password:</source>
        <translation>Escriba su contraseña de GeoCities:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the name of your GeoCities neighbourhood: (e.g. SoHo/Studios)</source>
        <translation>Escriba el nombre de su barrio de GeoCities: (p. ej. SoHo/Studios)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter your GeoCities address: (e.g. 2564)</source>
        <translation>Escriba su dirección de GeoCities: (p. ej. 2564)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Edit WWW Server List Wizard</source>
        <translation>Asistente de servidores WWW</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This Wizard aids you in the construction of a server list. This list is used to allow you to easily transfer your files to the internet.</source>
        <translation>Este asistente le ayuda a crear una lista de servidores. Con esta lista podrá transferir fácilmente sus archivos a Internet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Server is a computer that is connected to the internet. This is the computer that you &apos;Logon&apos; to when you are surfing. Apart from this, there is nothing all that special about a Server. </source>
        <translation>Un servidor es un ordenador conectado a Internet. Es el ordenador en el que &apos;inicia sesión&apos; cuando navega. Aparte de eso, un servidor no tiene nada de especial. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you don&apos;t know the address of your server, or are confused by all this terminology, then press the HELP button. </source>
        <extracomment>HELP is the wizard&apos;s Help button</extracomment>
        <translation>Si no conoce la dirección de su servidor, o le confunden todos estos términos, pulse el botón AYUDA. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add new server details to the server list.</source>
        <translation>Añadir un servidor nuevo a la lista de servidores.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify server settings.</source>
        <translation>Modificar la configuración de un servidor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete a server from the server list.</source>
        <translation>Eliminar un servidor de la lista de servidores.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Internet Service Provider</source>
        <translation>Proveedor de servicios de Internet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pavlet Express comes preconfigured to work with a number of Internet Service Providers. By selecting your ISP from the list below, we can take care of most of those confusing upload details for you.</source>
        <translation>Pavlet Express viene preparado para funcionar con varios proveedores de servicios de Internet. Si elige su proveedor en la lista de abajo, nos encargaremos por usted de la mayoría de esos confusos datos de la subida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you can&apos;t see your  ISP in the list below, choose &apos;Common&apos; (the first item in the list).  Pavlet Express will try to configure your details to work with most common ISP configurations.</source>
        <extracomment>&apos;Common&apos; is the first entry of the list of providers below this text</extracomment>
        <translation>Si no ve su proveedor en la lista de abajo, elija &apos;Común&apos; (la primera entrada de la lista).  Pavlet Express intentará configurar sus datos para que funcionen con la mayoría de los proveedores.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select Internet Service Provider</source>
        <translation>Elija su proveedor de Internet</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Server description</source>
        <translation>Descripción del servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Login name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Advanced</source>
        <extracomment>A button of the server wizard: opens the page of the server&apos;s folder, web address and protocol</extracomment>
        <translation>&amp;Avanzado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter a description for your Server e.g. My Web Server</source>
        <translation>Escriba una descripción para su servidor, p. ej. Mi servidor web</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the Server address. Usually this address is of the form:   ftp.example.net</source>
        <translation>Escriba la dirección del servidor. Normalmente tiene esta forma:   ftp.example.net</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+96"/>
        <source>&amp;Test Connection</source>
        <extracomment>A button of the server wizard: tries the server with the details typed, in a window of its own</extracomment>
        <translation>&amp;Probar conexión</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Directory on the server</source>
        <translation>Directorio del servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web address of your pages</source>
        <translation>Dirección web de sus páginas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Don&apos;t create directories.</source>
        <translation>No crear directorios.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Don&apos;t check my page&apos;s address after uploading</source>
        <translation>No comprobar la dirección de mi página después de subirla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After each upload Pavlet Express opens your page&apos;s web address to make sure the web shows the page you sent. Tick this for a server whose pages cannot be seen from this computer.</source>
        <translation>Después de cada subida, Pavlet Express abre la dirección web de su página para asegurarse de que la web muestra la página que ha enviado. Márquelo para un servidor cuyas páginas no se puedan ver desde este ordenador.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Advanced Server Details</source>
        <translation>Datos avanzados del servidor</translation>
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
        <translation>FTP con TLS (FTPS)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFTP (file transfer over SSH)</source>
        <extracomment>A protocol in the server wizard&apos;s &quot;Connect with:&quot; list</extracomment>
        <translation>SFTP (transferencia de archivos por SSH)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connect with:</source>
        <extracomment>The label of the server wizard&apos;s list of protocols (FTP, FTPS, SFTP)</extracomment>
        <translation>Conectar con:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>To edit a server in the list below, select  the server and then click the Next button. The order of the servers in the list below, will be the same in as the Server List in &quot;Upload to Host&quot;</source>
        <translation>Para editar un servidor de la lista de abajo, selecciónelo y haga clic en el botón Siguiente. Los servidores de la lista de abajo aparecen en el mismo orden que en la lista &quot;Servidor WWW de destino&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To delete a server in the list below, select  the server and then click on the DELETE button. The order of the servers in the list below, will be the same in as the Server List in &quot;Upload to Host&quot;</source>
        <extracomment>DELETE is the wizard&apos;s Delete button</extracomment>
        <translation>Para eliminar un servidor de la lista de abajo, selecciónelo y haga clic en el botón ELIMINAR. Los servidores de la lista de abajo aparecen en el mismo orden que en la lista &quot;Servidor WWW de destino&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To modify the address of the Server, select a server, and click NEXT</source>
        <extracomment>NEXT is the wizard&apos;s Next button</extracomment>
        <translation>Para modificar la dirección del servidor, seleccione un servidor y haga clic en SIGUIENTE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Please enter a valid description for your server.</source>
        <translation>Escriba una descripción válida para su servidor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A server&apos;s description cannot contain &quot;/&quot; or &quot;\&quot;. Please enter another description for your server.</source>
        <translation>La descripción de un servidor no puede contener &quot;/&quot; ni &quot;\&quot;. Escriba otra descripción para su servidor.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is already a server called &quot;%1&quot; in your list. Please enter another description for your server.</source>
        <extracomment>%1 is the description typed for the server</extracomment>
        <translation>Ya hay un servidor llamado &quot;%1&quot; en su lista. Escriba otra descripción para su servidor.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a valid address for your server.</source>
        <translation>Escriba una dirección válida para su servidor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please enter a valid login name for your server.</source>
        <translation>Escriba un nombre de usuario válido para su servidor.</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>WWW Server List Changed</source>
        <translation>Lista de servidores WWW modificada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save the changes to your WWW Server List?</source>
        <translation>¿Desea guardar los cambios en su lista de servidores WWW?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your WWW Server List could not be saved. Your changes are still in the wizard.</source>
        <translation>No se pudo guardar su lista de servidores WWW. Sus cambios siguen en el asistente.</translation>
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
        <translation>© 2026 equipo de Pavlet Express</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version %1</source>
        <extracomment>On the splash screen; %1 is the version number (short: one line of 232 pixels)</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pavlet Professional 4 Aware</source>
        <extracomment>On the splash screen: the program works together with the professional editor (short: one line of 232 pixels)</extracomment>
        <translation>Funciona con Pavlet Professional 4</translation>
    </message>
</context>
<context>
    <name>TfrmStyleWiz</name>
    <message>
        <location filename="../../src/styles/stylewiz.cpp" line="+46"/>
        <source>Pavlet Express Style Wizard</source>
        <translation>Asistente de estilos de Pavlet Express</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This Wizard helps you to create your own Styles to use with your Pavlet Express Web Pages</source>
        <translation>Este asistente le ayuda a crear sus propios estilos para usarlos en sus páginas web de Pavlet Express</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To create a Pavlet Express Style, you need to choose a combination of background image and text colours. Or you might just choose the colours to use without a background image.</source>
        <translation>Para crear un estilo de Pavlet Express, elija una combinación de imagen de fondo y colores de texto. O, si lo prefiere, elija solo los colores, sin imagen de fondo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To add a style to your list, click  NEXT.</source>
        <extracomment>NEXT is the wizard&apos;s Next button</extracomment>
        <translation>Para añadir un estilo a su lista, haga clic en  SIGUIENTE.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can press the HELP button at any time if you aren&apos;t sure of anything.</source>
        <extracomment>HELP is the wizard&apos;s Help button</extracomment>
        <translation>Puede pulsar el botón AYUDA en cualquier momento si tiene alguna duda.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add new Style to the Style list.</source>
        <translation>Añadir un estilo nuevo a la lista de estilos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify a Style.</source>
        <translation>Modificar un estilo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete a Style from the Style list.</source>
        <translation>Eliminar un estilo de la lista de estilos.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Style name</source>
        <translation>Nombre del estilo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background picture</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose a background picture</source>
        <translation>Elegir una imagen de fondo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear Image</source>
        <extracomment>A button that takes the background image away from the style</extracomment>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link colour</source>
        <translation>Color de los enlaces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active link colour</source>
        <translation>Color del enlace activo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visited link colour</source>
        <translation>Color del enlace visitado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background Properties</source>
        <translation>Propiedades del fondo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Background Colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a background image for your style.</source>
        <translation>Elija una imagen de fondo para su estilo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text/Link Colours</source>
        <translation>Colores de texto y enlaces</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sample page in this style</source>
        <translation>Página de muestra con este estilo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter a description for your Style e.g. My Groovy Style</source>
        <translation>Escriba una descripción para su estilo, p. ej. Mi estilo genial</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>To delete or move a style in the list below, select the list and then click on the DELETE button, or one of the arrows. The order of the styles in the list below will be the same in the &apos;Styles&apos; Section of your Pavlet Express preview page.</source>
        <extracomment>DELETE is the wizard&apos;s Delete button; &apos;Styles&apos; the list of styles on the View step</extracomment>
        <translation>Para eliminar o mover un estilo de la lista de abajo, selecciónelo y haga clic en el botón ELIMINAR o en una de las flechas. Los estilos de la lista de abajo aparecen en el mismo orden en la sección &apos;Estilos&apos; de la página de vista previa de Pavlet Express.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To modify the details of the Style, select a Style, and click NEXT</source>
        <translation>Para modificar los datos de un estilo, seleccione un estilo y haga clic en SIGUIENTE</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Please select a Style to edit before continuing.</source>
        <translation>Seleccione el estilo que desea editar antes de continuar.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sorry. You must give this Style a name before you can add it to your Style List.</source>
        <translation>Lo sentimos. Debe dar un nombre a este estilo para poder añadirlo a su lista de estilos.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Style List Changed</source>
        <translation>Lista de estilos modificada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to save the changes to your Style List?</source>
        <translation>¿Desea guardar los cambios en su lista de estilos?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>JPG Files (*.jpg)</source>
        <extracomment>A type of file in the chooser of a style&apos;s background picture</extracomment>
        <translation>Archivos JPG (*.jpg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GIF Files (*.gif)</source>
        <extracomment>A type of file in the chooser of a style&apos;s background picture</extracomment>
        <translation>Archivos GIF (*.gif)</translation>
    </message>
</context>
<context>
    <name>TfrmUpload</name>
    <message>
        <location filename="../../src/servers/uploaddialog.cpp" line="+30"/>
        <source>Uploading Files to Web Server</source>
        <translation>Subiendo archivos al servidor web</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload Progress:</source>
        <translation>Progreso de la subida:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upload progress</source>
        <translation>Progreso de la subida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FTP Status:</source>
        <extracomment>The label before the upload window&apos;s status line</extracomment>
        <translation>Estado FTP:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Cancel</source>
        <extracomment>The upload window&apos;s button: stops the upload</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Disconnected from Web Server.</source>
        <translation>Desconectado del servidor web.</translation>
    </message>
</context>
<context>
    <name>UploadCommand</name>
    <message>
        <location filename="../../src/app/uploadcommand.cpp" line="+67"/>
        <source>The key of the server %1 is not the one you trusted before.</source>
        <extracomment>%1 is the server&apos;s address</extracomment>
        <translation>La clave del servidor %1 no es aquella en la que confió antes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The identity of the server %1 could not be verified.</source>
        <extracomment>%1 is the server&apos;s address</extracomment>
        <translation>No se pudo comprobar la identidad del servidor %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Key fingerprint: %1</source>
        <extracomment>%1 is the fingerprint of the server&apos;s certificate or host key</extracomment>
        <translation>Huella de la clave: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To trust this key, upload to the server once from the Send stage of the program and answer Yes when it asks; uploads from the command line then use that choice.</source>
        <translation>Para confiar en esta clave, suba una vez al servidor desde el paso Enviar del programa y responda Sí cuando se le pregunte; a partir de entonces, las subidas desde la línea de comandos usan esa elección.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--upload needs the server to send to: --upload DOCUMENT --server DESCRIPTION</source>
        <extracomment>Printed by the command line: keep --upload, --server, DOCUMENT and DESCRIPTION as they are, the words of the command line&apos;s help, which stays English</extracomment>
        <translation>--upload necesita el servidor al que enviar: --upload DOCUMENT --server DESCRIPTION</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There is no server called &quot;%1&quot; in the server list (it is empty).</source>
        <extracomment>%1 is the server named with --server</extracomment>
        <translation>No hay ningún servidor llamado &quot;%1&quot; en la lista de servidores (está vacía).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no server called &quot;%1&quot; in the server list; it holds %2.</source>
        <extracomment>%1 is the server named with --server, %2 the names in the list, each in quotes, with commas between</extracomment>
        <translation>No hay ningún servidor llamado &quot;%1&quot; en la lista de servidores; contiene %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cannot replace the link %1 with the page.</source>
        <extracomment>%1 is the page&apos;s file, a symbolic link where the page is to be written</extracomment>
        <translation>No se puede sustituir el enlace %1 por la página.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Not sent, it lies outside the page&apos;s folder: %1</source>
        <extracomment>%1 is a file the page refers to</extracomment>
        <translation>No se ha enviado, está fuera de la carpeta de la página: %1</translation>
    </message>
</context>
<context>
    <name>UploadSession</name>
    <message>
        <location filename="../../src/servers/uploadsession.cpp" line="+51"/>
        <source>the server refused it</source>
        <extracomment>Why a file did not arrive, after its name and a colon</extracomment>
        <translation>el servidor lo rechazó</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server has no room left for it</source>
        <translation>no queda espacio para él en el servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it could not be read on this computer</source>
        <translation>no se pudo leer en este ordenador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server stopped answering</source>
        <translation>el servidor dejó de responder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its name cannot be sent</source>
        <translation>su nombre no se puede enviar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the connection was lost while it was being sent</source>
        <translation>se perdió la conexión mientras se enviaba</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The server&apos;s identity was not confirmed, so nothing was sent.</source>
        <translation>No se confirmó la identidad del servidor, así que no se ha enviado nada.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Checking your page at %1...</source>
        <extracomment>The upload&apos;s status line: the page is fetched from the web; %1 is its web address</extracomment>
        <translation>Comprobando su página en %1...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The check of your page&apos;s address was cancelled.</source>
        <translation>Se ha cancelado la comprobación de la dirección de su página.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+12"/>
        <source>Connecting to %1</source>
        <extracomment>The upload&apos;s status line; %1 is the server&apos;s address</extracomment>
        <translation>Conectando con %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Couldn&apos;t log in.  Please check that the Login and Password are correct.</source>
        <translation>No se pudo iniciar sesión.  Compruebe que el usuario y la contraseña son correctos.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Couldn&apos;t change to the specified directory.<byte value="xd"/>
Please check your directory details and try again.</source>
        <translation>No se pudo cambiar al directorio indicado.<byte value="xd"/>
Compruebe los datos del directorio e inténtelo de nuevo.</translation>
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
        <translation>El servidor respondió: %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The server would not rename files (%1), so they are sent straight over the old ones.</source>
        <extracomment>The upload&apos;s status line; %1 is the server&apos;s reply to the rename</extracomment>
        <translation>El servidor no permite cambiar el nombre de los archivos (%1), así que se envían directamente encima de los antiguos.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Removing %1, left unfinished by an earlier upload...</source>
        <extracomment>The upload&apos;s status line; %1 is the name of a half-sent file on the server</extracomment>
        <translation>Quitando %1, que una subida anterior dejó a medias...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Uploading files to Web Server...</source>
        <translation>Subiendo archivos al servidor web...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>An error has occurred uploading the files to your Web server.<byte value="xd"/>
<byte value="xd"/>
The page %1 could not be read on this computer (%2), so nothing was sent.</source>
        <extracomment>%1 is the page&apos;s file name, %2 why it could not be read</extracomment>
        <translation>Se ha producido un error al subir los archivos a su servidor web.<byte value="xd"/>
<byte value="xd"/>
No se pudo leer la página %1 en este ordenador (%2), así que no se ha enviado nada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+145"/>
        <source>Upload failed.</source>
        <translation>La subida ha fallado.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 unchanged file was not sent again.</source>
        <extracomment>The upload&apos;s status line; %1 is the number 1</extracomment>
        <translation>%1 archivo sin cambios no se ha vuelto a enviar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 unchanged files were not sent again.</source>
        <extracomment>The upload&apos;s status line; %1 is a number greater than one</extracomment>
        <translation>%1 archivos sin cambios no se han vuelto a enviar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disconnecting from Web Server...</source>
        <translation>Desconectando del servidor web...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An error has occurred uploading the files to your Web server.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <extracomment>%1 is the list of files that did not arrive, one a line, each with why</extracomment>
        <translation>Se ha producido un error al subir los archivos a su servidor web.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Upload Completed, but some files were not sent.</source>
        <translation>Subida terminada, pero algunos archivos no se han enviado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your page was sent, but these files were not, because they lie outside the page&apos;s folder:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <extracomment>%1 is the list of files left out, one a line</extracomment>
        <translation>Su página se ha enviado, pero estos archivos no, porque están fuera de la carpeta de la página:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Upload Completed.</source>
        <translation>Subida terminada.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Connection to Web Server cancelled.</source>
        <translation>Conexión con el servidor web cancelada.</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <location filename="../../src/html/webaddress.cpp" line="+42"/>
        <source>There is no folder for the page that opens the address.</source>
        <translation>No hay ninguna carpeta para la página que abre la dirección.</translation>
    </message>
</context>
</TS>
