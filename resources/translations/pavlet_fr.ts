<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
</TS>
