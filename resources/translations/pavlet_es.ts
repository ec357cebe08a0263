<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>PhonePage</name>
    <message>
        <location filename="../../src/html/phonepage.cpp" line="+217"/>
        <source>Made with Pavlet Express</source>
        <translation type="unfinished"></translation>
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
        <translation>El nombre de una página web no puede contener ninguno de estos caracteres: \\/:*?&quot;&lt;&gt;|</translation>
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
</TS>
