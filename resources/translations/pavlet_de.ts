<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
</TS>
