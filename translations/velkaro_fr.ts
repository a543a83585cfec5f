<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Velkaro</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entre %1 et %2.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>%1 a été modifié par un autre programme. L&apos;écraser ?</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>No mail program is set up here. Write to:

</source>
        <translation>Aucun programme de messagerie n&apos;est configuré ici. Écrivez à :

</translation>
    </message>
    <message>
        <source>No web browser is set up here. The page is:

</source>
        <translation>Aucun navigateur web n&apos;est configuré ici. La page est :

</translation>
    </message>
    <message>
        <source>%1 and %2, Relationship</source>
        <translation>%1 et %2, parenté</translation>
    </message>
    <message>
        <source>, each person once</source>
        <translation>, chaque personne une fois</translation>
    </message>
    <message>
        <source>Building the graph of %L1 cards...</source>
        <translation>Construction du graphe de %L1 cartes...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;3D Options</source>
        <translation>Options &amp;3D</translation>
    </message>
    <message>
        <source>The picture draws the graph a second time and would need about %1 of memory, more than the %2 a graph may take: a smaller picture or a graph of fewer generations needs less.

Export it all the same?</source>
        <translation>L&apos;image dessine le graphe une seconde fois et demanderait environ %1 de mémoire, plus que les %2 qu&apos;un graphe peut prendre : une image plus petite ou un graphe de moins de générations en demande moins.

L&apos;exporter quand même ?</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Drawing the picture, %1 x %2 pixels...</source>
        <translation>Dessin de l&apos;image, %1 x %2 pixels...</translation>
    </message>
    <message>
        <source>The picture could not be exported.

%1.</source>
        <translation>L&apos;image n&apos;a pas pu être exportée.

%1.</translation>
    </message>
    <message>
        <source>Exported a picture of %1 x %2 pixels to %3</source>
        <translation>Image de %1 x %2 pixels exportée vers %3</translation>
    </message>
    <message>
        <source>Unknown Person</source>
        <translation>Personne inconnue</translation>
    </message>
    <message>
        <source>, b. </source>
        <translation>, né(e) </translation>
    </message>
    <message>
        <source>, d. </source>
        <translation>, décédé(e) </translation>
    </message>
    <message>
        <source> (number %1)</source>
        <translation> (numéro %1)</translation>
    </message>
    <message>
        <source>&amp;Relationship...</source>
        <translation>&amp;Parenté...</translation>
    </message>
    <message>
        <source>Show in Person &amp;List</source>
        <translation>Montrer dans la &amp;liste des personnes</translation>
    </message>
    <message>
        <source>&amp;Keep the window&apos;s proportions</source>
        <translation>&amp;Garder les proportions de la fenêtre</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>The picture shows what the window shows (%1 x %2 pixels), drawn at this size.</source>
        <translation>L&apos;image montre ce que montre la fenêtre (%1 x %2 pixels), dessiné à cette taille.</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur :</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Window Size</source>
        <translation>Taille de la &amp;fenêtre</translation>
    </message>
    <message>
        <source>Find Person</source>
        <translation>Chercher une personne</translation>
    </message>
    <message>
        <source>Name or &amp;number of a person in this graph:</source>
        <translation>&amp;Nom ou numéro d&apos;une personne de ce graphe :</translation>
    </message>
    <message>
        <source>Persons found</source>
        <translation>Personnes trouvées</translation>
    </message>
    <message>
        <source>&amp;Fly There</source>
        <translation>&amp;Y aller</translation>
    </message>
    <message>
        <source>About Velkaro</source>
        <translation>À propos de Velkaro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Velkaro&lt;/b&gt; Version %1</source>
        <translation>&lt;b&gt;Velkaro&lt;/b&gt; version %1</translation>
    </message>
    <message>
        <source>A 3D viewer of family trees.</source>
        <translation>Un visualiseur d&apos;arbres généalogiques en 3D.</translation>
    </message>
    <message>
        <source>Visit the Velkaro home page</source>
        <translation>Visiter le site de Velkaro</translation>
    </message>
    <message>
        <source>Starting Person (Select one)</source>
        <translation>Personne de départ</translation>
    </message>
    <message>
        <source>Number of Generations shown</source>
        <translation>Générations affichées</translation>
    </message>
    <message>
        <source>Information to show</source>
        <translation>Informations affichées</translation>
    </message>
    <message>
        <source>Graph Object Distance</source>
        <translation>Distances dans le graphe</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>Type de graphe</translation>
    </message>
    <message>
        <source>Ancestor (Half-turned)</source>
        <translation>Ascendants (demi-tour)</translation>
    </message>
    <message>
        <source>Ancestor</source>
        <translation>Ascendants</translation>
    </message>
    <message>
        <source>Descendent</source>
        <translation>Descendants</translation>
    </message>
    <message>
        <source>All in One (Bloodline)</source>
        <translation>Tout en un (lignée)</translation>
    </message>
    <message>
        <source>Each person once</source>
        <translation>Chacun une fois</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Child Connected to Pedigree</source>
        <translation>Enfant relié à la lignée</translation>
    </message>
    <message>
        <source>Maternal</source>
        <translation>Maternelle</translation>
    </message>
    <message>
        <source>Paternal</source>
        <translation>Paternelle</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Death Date</source>
        <translation>Date de décès</translation>
    </message>
    <message>
        <source>Person See Thru</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>No </source>
        <translation>Non </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Graph Background</source>
        <translation>Fond du graphe</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Children (X)</source>
        <translation>Enfants (X)</translation>
    </message>
    <message>
        <source>Generations (Y)</source>
        <translation>Générations (Y)</translation>
    </message>
    <message>
        <source>Marriages (Z)</source>
        <translation>Mariages (Z)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Options du graphe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Open it all the same?</source>
        <translation>L&apos;ouvrir quand même ?</translation>
    </message>
    <message>
        <source>The graph stops where the loop closes.</source>
        <translation>Le graphe s&apos;arrête là où la boucle se referme.</translation>
    </message>
    <message>
        <source>The graph has more than %1 persons; it shows the first %1 placed.</source>
        <translation>Le graphe a plus de %1 personnes ; il montre les %1 premières placées.</translation>
    </message>
    <message>
        <source>Velkaro Help</source>
        <translation>Aide de Velkaro</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Chercher :</translation>
    </message>
    <message>
        <source>First or last name, or number</source>
        <translation>Prénom, nom ou numéro</translation>
    </message>
    <message>
        <source>%1 of %2 persons</source>
        <translation>%1 sur %2 personnes</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>F Spouse</source>
        <translation>F conjoint</translation>
    </message>
    <message>
        <source>F Child</source>
        <translation>F enfant</translation>
    </message>
    <message>
        <source>Velkaro Prerequesite</source>
        <translation>Prérequis de Velkaro</translation>
    </message>
    <message>
        <source>The OpenGL graphics drivers found on this computer are not sufficient to run the Velkaro 3D graph.  It needs OpenGL 3.3; you will need to install current graphics drivers (Mesa, or your graphics card maker&apos;s) for Linux.</source>
        <translation>Les pilotes graphiques OpenGL de cet ordinateur ne suffisent pas pour le graphe 3D de Velkaro.  Il lui faut OpenGL 3.3 ; vous devrez installer des pilotes graphiques récents (Mesa, ou ceux du fabricant de votre carte graphique) pour Linux.</translation>
    </message>
    <message>
        <source>Press the upgrade button now to read how to get the most current graphics drivers.</source>
        <translation>Cliquez maintenant sur le bouton de mise à jour pour savoir comment obtenir les pilotes graphiques les plus récents.</translation>
    </message>
    <message>
        <source>Upgrade Drivers</source>
        <translation>Mettre à jour les pilotes</translation>
    </message>
    <message>
        <source>Relationship</source>
        <translation>Parenté</translation>
    </message>
    <message>
        <source>How is %1 related to (&amp;name or number):</source>
        <translation>Quel est le lien de parenté de %1 avec (&amp;nom ou numéro) :</translation>
    </message>
    <message>
        <source>Other person</source>
        <translation>Autre personne</translation>
    </message>
    <message>
        <source>Show in &amp;3D</source>
        <translation>Montrer en &amp;3D</translation>
    </message>
    <message>
        <source>Nobody found.</source>
        <translation>Personne n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>&amp;Genie </source>
        <translation>&amp;Génie </translation>
    </message>
    <message>
        <source>S&amp;tats</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Camera</source>
        <translation>&amp;Caméra</translation>
    </message>
    <message>
        <source>&amp;Original Position	Ctrl+1</source>
        <translation>Position d&apos;&amp;origine	Ctrl+1</translation>
    </message>
    <message>
        <source>&amp;Top View	Ctrl+2</source>
        <translation>Vue de &amp;dessus	Ctrl+2</translation>
    </message>
    <message>
        <source>&amp;Side View	Ctrl+3</source>
        <translation>Vue de &amp;côté	Ctrl+3</translation>
    </message>
    <message>
        <source>&amp;Front View	Ctrl+4</source>
        <translation>Vue de &amp;face	Ctrl+4</translation>
    </message>
    <message>
        <source>Fit to &amp;Window	Ctrl+0</source>
        <translation>&amp;Ajuster à la fenêtre	Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>E-mail Support</source>
        <translation>Écrire au support</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About Velkaro...</source>
        <translation>À &amp;propos de Velkaro...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;Export Image...	Ctrl+E</source>
        <translation>E&amp;xporter l&apos;image...	Ctrl+E</translation>
    </message>
    <message>
        <source>Open Evaluation Data</source>
        <translation>Ouvrir les données d&apos;exemple</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Find Person...	Ctrl+F</source>
        <translation>&amp;Chercher une personne...	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Relationship...	Ctrl+R</source>
        <translation>&amp;Parenté...	Ctrl+R</translation>
    </message>
    <message>
        <source>Show in Person &amp;List	Ctrl+L</source>
        <translation>Montrer dans la &amp;liste des personnes	Ctrl+L</translation>
    </message>
    <message>
        <source>Filtered Tree &amp;View</source>
        <translation>&amp;Vue filtrée de l&apos;arbre</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>&amp;About Velkaro</source>
        <translation>À &amp;propos de Velkaro</translation>
    </message>
    <message>
        <source>New (Ctrl+N)</source>
        <translation>Nouveau (Ctrl+N)</translation>
    </message>
    <message>
        <source>Open (Ctrl+O)</source>
        <translation>Ouvrir (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Enregistrer (Ctrl+S)</translation>
    </message>
    <message>
        <source>Cut (Ctrl+X)</source>
        <translation>Couper (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Copier (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Coller (Ctrl+V)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Move left (Left)</source>
        <translation>Déplacer à gauche (Gauche)</translation>
    </message>
    <message>
        <source>Move up (Up)</source>
        <translation>Déplacer vers le haut (Haut)</translation>
    </message>
    <message>
        <source>Move right (Right)</source>
        <translation>Déplacer à droite (Droite)</translation>
    </message>
    <message>
        <source>Move down (Down)</source>
        <translation>Déplacer vers le bas (Bas)</translation>
    </message>
    <message>
        <source>Rotate right (Page Down)</source>
        <translation>Tourner à droite (Page suivante)</translation>
    </message>
    <message>
        <source>Rotate left (End)</source>
        <translation>Tourner à gauche (Fin)</translation>
    </message>
    <message>
        <source>Rotate down (Home)</source>
        <translation>Tourner vers le bas (Début)</translation>
    </message>
    <message>
        <source>Rotate up (Page Up)</source>
        <translation>Tourner vers le haut (Page précédente)</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Zoom avant (+)</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Zoom arrière (-)</translation>
    </message>
    <message>
        <source>Original position (Ctrl+1)</source>
        <translation>Position d&apos;origine (Ctrl+1)</translation>
    </message>
    <message>
        <source>Top view (Ctrl+2)</source>
        <translation>Vue de dessus (Ctrl+2)</translation>
    </message>
    <message>
        <source>Side view (Ctrl+3)</source>
        <translation>Vue de côté (Ctrl+3)</translation>
    </message>
    <message>
        <source>Front view (Ctrl+4)</source>
        <translation>Vue de face (Ctrl+4)</translation>
    </message>
    <message>
        <source>Fit to window (Ctrl+0)</source>
        <translation>Ajuster à la fenêtre (Ctrl+0)</translation>
    </message>
    <message>
        <source>Display the Help Contents</source>
        <translation>Afficher le sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>Move graph right</source>
        <translation>Déplacer le graphe à droite</translation>
    </message>
    <message>
        <source>Move graph left</source>
        <translation>Déplacer le graphe à gauche</translation>
    </message>
    <message>
        <source>Move graph up</source>
        <translation>Déplacer le graphe vers le haut</translation>
    </message>
    <message>
        <source>Move graph down</source>
        <translation>Déplacer le graphe vers le bas</translation>
    </message>
    <message>
        <source>Rotate graph right</source>
        <translation>Tourner le graphe à droite</translation>
    </message>
    <message>
        <source>Rotate graph left</source>
        <translation>Tourner le graphe à gauche</translation>
    </message>
    <message>
        <source>Rotate graph down</source>
        <translation>Tourner le graphe vers le bas</translation>
    </message>
    <message>
        <source>Rotate graph up</source>
        <translation>Tourner le graphe vers le haut</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Show 3D stats</source>
        <translation>Afficher les statistiques 3D</translation>
    </message>
    <message>
        <source>Original Position</source>
        <translation>Position d&apos;origine</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <source>Side View</source>
        <translation>Vue de côté</translation>
    </message>
    <message>
        <source>Turn the Genie on or off</source>
        <translation>Activer ou désactiver le Génie</translation>
    </message>
    <message>
        <source>Send an Email to Technical Support</source>
        <translation>Envoyer un courriel au support technique</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vue de face</translation>
    </message>
    <message>
        <source>Show the whole graph in the window, as the camera looks now</source>
        <translation>Montrer tout le graphe dans la fenêtre, sous l&apos;angle actuel de la caméra</translation>
    </message>
    <message>
        <source>Select the selected card&apos;s person in the person list</source>
        <translation>Sélectionner la personne de la carte choisie dans la liste des personnes</translation>
    </message>
    <message>
        <source>Save what the window shows as a PNG picture</source>
        <translation>Enregistrer ce que montre la fenêtre comme image PNG</translation>
    </message>
    <message>
        <source>Show how the selected person is related to another</source>
        <translation>Montrer le lien de parenté de la personne choisie avec une autre</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Créer un nouveau document</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ouvrir un document existant</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Fermer le document actif</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Enregistrer le document actif</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Enregistrer le document actif sous un nouveau nom</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Quitter l&apos;application ; propose d&apos;enregistrer les documents</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Disposer les fenêtres en cascade</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Disposer les fenêtres en mosaïque, sans chevauchement</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Réorganiser les icônes en bas de la fenêtre</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Afficher les informations sur le programme, le numéro de version et le copyright</translation>
    </message>
    <message>
        <source>Display the Help Index</source>
        <translation>Afficher l&apos;index de l&apos;aide</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Couper la sélection et la placer dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copier la sélection et la placer dans le presse-papiers</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Insérer le contenu du presse-papiers</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimer le document actif</translation>
    </message>
    <message>
        <source>Import a GEDCOM file</source>
        <translation>Importer un fichier GEDCOM</translation>
    </message>
    <message>
        <source>Open a list of the persons in the current graph</source>
        <translation>Ouvrir la liste des personnes du graphe actuel</translation>
    </message>
    <message>
        <source>Find a person by name or number</source>
        <translation>Chercher une personne par son nom ou son numéro</translation>
    </message>
    <message>
        <source>File types not registered: %1</source>
        <translation>Types de fichiers non enregistrés : %1</translation>
    </message>
    <message>
        <source>%1 is a GEDCOM file. Import it?</source>
        <translation>%1 est un fichier GEDCOM. L&apos;importer ?</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;importer « %1 » : %2</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importation de %1</translation>
    </message>
    <message>
        <source>Not everything in %1 could be kept:</source>
        <translation>Tout le contenu de %1 n&apos;a pas pu être conservé :</translation>
    </message>
    <message>
        <source>Read Evaluation Data</source>
        <translation>Lire les données d&apos;exemple</translation>
    </message>
    <message>
        <source>Import GEDCOM File</source>
        <translation>Importer un fichier GEDCOM</translation>
    </message>
    <message>
        <source>GEDCOM Files</source>
        <translation>Fichiers GEDCOM</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Failed to initialize the demo helper.  Is a graphical desktop session running?</source>
        <translation>Impossible de lancer l&apos;assistant de démonstration.  Une session de bureau graphique est-elle ouverte ?</translation>
    </message>
    <message>
        <source>the demo helper could not be started</source>
        <translation>l&apos;assistant de démonstration n&apos;a pas pu être lancé</translation>
    </message>
    <message>
        <source>Failed to get the genie character.</source>
        <translation>Le personnage du Génie est introuvable.</translation>
    </message>
    <message>
        <source>Velkaro&apos;s data folder was not found</source>
        <translation>le dossier de données de Velkaro est introuvable</translation>
    </message>
    <message>
        <source>Failed to load genie character</source>
        <translation>Impossible de charger le personnage du Génie</translation>
    </message>
    <message>
        <source>Failed to load character interface</source>
        <translation>Impossible de charger l&apos;interface du personnage</translation>
    </message>
    <message>
        <source>the loaded character was not found</source>
        <translation>le personnage chargé est introuvable</translation>
    </message>
    <message>
        <source>Failed to set language</source>
        <translation>Impossible de choisir la langue</translation>
    </message>
    <message>
        <source>the character cannot speak US English</source>
        <translation>le personnage ne sait pas parler l&apos;anglais américain</translation>
    </message>
    <message>
        <source>Failed to speak</source>
        <translation>Impossible de parler</translation>
    </message>
    <message>
        <source>Failed to gesture left</source>
        <translation>Impossible de faire le geste vers la gauche</translation>
    </message>
    <message>
        <source>Failed to show the character</source>
        <translation>Impossible d&apos;afficher le personnage</translation>
    </message>
    <message>
        <source>Hello, Welcome to the Velkaro Demo. This presentation will show you how to read the Tellwyn family tree, choose graph options and then move the graph.</source>
        <translation>Bonjour, bienvenue dans la démonstration de Velkaro. Cette présentation vous montre comment lire l&apos;arbre généalogique de la famille Tellwyn, choisir les options du graphe, puis déplacer le graphe.</translation>
    </message>
    <message>
        <source>Failed to gesture right</source>
        <translation>Impossible de faire le geste vers la droite</translation>
    </message>
    <message>
        <source>Now, use the File. Open Evaluation Data, command to open the Tellwyn family tree.</source>
        <translation>Utilisez maintenant la commande Fichier, Ouvrir les données d&apos;exemple, pour ouvrir l&apos;arbre de la famille Tellwyn.</translation>
    </message>
    <message>
        <source>Very good.  You should now see a list of family members from the Tellwyns.</source>
        <translation>Très bien.  Vous voyez maintenant la liste des membres de la famille Tellwyn.</translation>
    </message>
    <message>
        <source>Now, double click on Corvel, he should be number 17 in the list.  Corvel will then be the starting person for the graph.</source>
        <translation>Double-cliquez maintenant sur Corvel, il devrait être le numéro 17 de la liste.  Corvel sera alors la personne de départ du graphe.</translation>
    </message>
    <message>
        <source>This is the graph options screen.  It will let you select what type of graph options you want to display.</source>
        <translation>Voici l&apos;écran des options du graphe.  Il vous permet de choisir le type de graphe à afficher.</translation>
    </message>
    <message>
        <source>Choose a graph type of All-in-One and click on the OK button.</source>
        <translation>Choisissez le type de graphe Tout en un et cliquez sur le bouton OK.</translation>
    </message>
    <message>
        <source>This is the 3D graph of Corvel&apos;s immediate family.  There are many ways you can move the graph.</source>
        <translation>Voici le graphe 3D de la famille proche de Corvel.  Vous pouvez déplacer le graphe de bien des façons.</translation>
    </message>
    <message>
        <source>Use your mouse to choose a movement button.  This will cause the graph to move.  If you want to create another graph, just close this window and choose new graph options from the screen.</source>
        <translation>Choisissez un bouton de déplacement avec la souris.  Le graphe se déplace alors.  Pour créer un autre graphe, fermez simplement cette fenêtre et choisissez de nouvelles options dans l&apos;écran des options.</translation>
    </message>
    <message>
        <source>Velkaro Demo upgrade instructions</source>
        <translation>Instructions pour la démonstration de Velkaro</translation>
    </message>
    <message>
        <source>The demo help is not a requirement for the Velkaro program.  However, the demo helper&apos;s character could not be started on this computer.</source>
        <translation>L&apos;aide de démonstration n&apos;est pas nécessaire au programme Velkaro.  Le personnage de l&apos;assistant n&apos;a cependant pas pu être lancé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>If you want to run the demo, you will need the helper&apos;s character file, and a speech engine to hear the helper as well as read its words.  They come with the Velkaro program and with Debian&apos;s packages:</source>
        <translation>Pour la démonstration, il vous faut le fichier du personnage de l&apos;assistant et un moteur de synthèse vocale pour l&apos;entendre en plus de lire ses paroles.  Ils sont fournis avec le programme Velkaro et avec les paquets de Debian :</translation>
    </message>
    <message>
        <source>• the character file &quot;Genie.character&quot;, in Velkaro&apos;s data folder
• Qt&apos;s speech support, the package libqt6texttospeech6
• a speech engine, the package qt6-speech-flite-plugin</source>
        <translation>• le fichier du personnage « Genie.character », dans le dossier de données de Velkaro
• la synthèse vocale de Qt, le paquet libqt6texttospeech6
• un moteur de synthèse vocale, le paquet qt6-speech-flite-plugin</translation>
    </message>
    <message>
        <source>After it is installed, use the View, Genie command in Velkaro to see the Genie when a screen starts.  Restart the Velkaro program to get the best results.</source>
        <translation>Une fois l&apos;installation faite, utilisez la commande Affichage, Génie de Velkaro pour voir le Génie à l&apos;ouverture d&apos;un écran.  Redémarrez Velkaro pour un meilleur résultat.</translation>
    </message>
    <message>
        <source>Press the Upgrade button to read how to install the demo helper.</source>
        <translation>Cliquez sur Mettre à jour le Génie pour savoir comment installer l&apos;assistant de démonstration.</translation>
    </message>
    <message>
        <source>What went wrong: %1.</source>
        <translation>Ce qui n&apos;a pas marché : %1.</translation>
    </message>
    <message>
        <source>Upgrade Genie</source>
        <translation>Mettre à jour le Génie</translation>
    </message>
    <message>
        <source>Run Velkaro without Genie</source>
        <translation>Lancer Velkaro sans le Génie</translation>
    </message>
    <message>
        <source>Language: English. The help is in English.</source>
        <translation>Langue : français. L&apos;aide est en anglais.</translation>
    </message>
    <message>
        <source>The graph places %1 persons and would need about %2 of memory, more than the %3 a graph may take: fewer generations above or below make it smaller</source>
        <translation>Le graphe place %1 personnes et demanderait environ %2 de mémoire, plus que les %3 qu&apos;un graphe peut prendre : moins de générations au-dessus ou au-dessous le rendent plus petit</translation>
    </message>
    <message>
        <source>This graph shows %1 persons %2 times. Show each person once?</source>
        <translation>Ce graphe montre %1 personnes %2 fois. Montrer chaque personne une seule fois ?</translation>
    </message>
    <message>
        <source>the family file has a loop: %1 (%2) is their own ancestor</source>
        <translation>le fichier familial contient une boucle : %1 (%2) est son propre ancêtre</translation>
    </message>
    <message>
        <source>1 person</source>
        <translation>1 personne</translation>
    </message>
    <message>
        <source>%1 persons</source>
        <translation>%1 personnes</translation>
    </message>
    <message>
        <source>1 line skipped</source>
        <translation>1 ligne ignorée</translation>
    </message>
    <message>
        <source>%1 lines skipped</source>
        <translation>%1 lignes ignorées</translation>
    </message>
    <message>
        <source>not declared</source>
        <translation>non déclaré</translation>
    </message>
    <message>
        <source>Imported %1 (character set %2%3; %4)</source>
        <translation>%1 importée(s) (jeu de caractères %2%3 ; %4)</translation>
    </message>
    <message>
        <source>, converted to UTF-8</source>
        <translation>, converti en UTF-8</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Living</source>
        <translation>Vivant</translation>
    </message>
    <message>
        <source>Publish as Web Page</source>
        <translation>Publier comme page web</translation>
    </message>
    <message>
        <source>Web Pages</source>
        <translation>Pages web</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>&amp;Publier</translation>
    </message>
    <message>
        <source>The web page could not be published.

%1.</source>
        <translation>La page web n&apos;a pas pu être publiée.

%1.</translation>
    </message>
    <message>
        <source>Packing the graph into a web page...</source>
        <translation>Le graphe est mis dans une page web...</translation>
    </message>
    <message>
        <source>&amp;Hide living persons</source>
        <translation>&amp;Masquer les personnes vivantes</translation>
    </message>
    <message>
        <source>One web page that shows this graph in 3D in any current browser, from a disk or a web site, with nothing to install. It starts where the window looks now.</source>
        <translation>Une page web qui montre ce graphe en 3D dans tout navigateur récent, depuis un disque ou un site web, sans rien installer. Elle commence là où regarde la fenêtre maintenant.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>&amp;Publish...</source>
        <translation>&amp;Publier...</translation>
    </message>
    <message>
        <source>Publish as &amp;Web Page...</source>
        <translation>Publier comme page &amp;web...</translation>
    </message>
    <message>
        <source>Save the graph as one web page that any browser shows in 3D</source>
        <translation>Enregistrer le graphe comme une page web que tout navigateur montre en 3D</translation>
    </message>
    <message>
        <source>Drawing the first picture of %L1 cards...</source>
        <translation>Dessin de la première image des %L1 cartes...</translation>
    </message>
    <message>
        <source>Published %L1 cards as a web page of %L2 KB to %3: %L4 persons on the page, %L5 of them shown as Living</source>
        <translation>%L1 cartes publiées en page web de %L2 Ko dans %3 : %L4 personnes sur la page, dont %L5 affichées comme « Living »</translation>
    </message>
    <message>
        <source>Only persons the family file proves dead show with their names and dates: a death, burial or cremation recorded, or a birth of theirs or of a close relative&apos;s long enough ago. Everyone else, a person of whom nothing is known too, shows as &quot;Living&quot; with no dates; the page holds nothing more of them.</source>
        <translation>Seules les personnes dont le fichier de famille prouve le décès apparaissent avec leurs noms et leurs dates : un décès, une inhumation ou une crémation est enregistré, ou leur naissance ou celle d&apos;un proche remonte assez loin. Toutes les autres, y compris une personne dont on ne sait rien, apparaissent comme « Living » sans dates ; la page ne contient rien de plus à leur sujet.</translation>
    </message>
    <message>
        <source>%L1 persons on the page, %L2 of them shown as Living</source>
        <translation>%L1 personnes sur la page, dont %L2 affichées comme « Living »</translation>
    </message>
    <message>
        <source>For a picture to share: persons the family file does not prove dead show as &quot;Living&quot; with no dates, as on a published web page.</source>
        <translation>Pour une image à partager : les personnes dont le fichier de famille ne prouve pas le décès apparaissent comme « Living » sans dates, comme sur une page web publiée.</translation>
    </message>
    <message>
        <source>Cannot import: %1</source>
        <translation>Importation impossible : %1</translation>
    </message>
    <message>
        <source>These two are not related: there is no path between them to show.</source>
        <translation>Ces deux personnes ne sont pas apparentées : il n&apos;y a aucun chemin à montrer entre elles.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>une image PNG</translation>
    </message>
    <message>
        <source>a JPEG picture</source>
        <translation>une image JPEG</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>une image GIF</translation>
    </message>
    <message>
        <source>a BMP picture</source>
        <translation>une image BMP</translation>
    </message>
    <message>
        <source>a TIFF picture</source>
        <translation>une image TIFF</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>une image WebP</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>un document PDF</translation>
    </message>
    <message>
        <source>a ZIP archive (GEDZIP archives are not read yet)</source>
        <translation>une archive ZIP (les archives GEDZIP ne sont pas encore lues)</translation>
    </message>
    <message>
        <source>an empty ZIP archive</source>
        <translation>une archive ZIP vide</translation>
    </message>
    <message>
        <source>a gzip-packed file</source>
        <translation>un fichier compressé par gzip</translation>
    </message>
    <message>
        <source>an SQLite database</source>
        <translation>une base de données SQLite</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programme</translation>
    </message>
    <message>
        <source>a GEDCOM file</source>
        <translation>un fichier GEDCOM</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>un fichier texte</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it looks like %1</source>
        <translation>on dirait %1</translation>
    </message>
    <message>
        <source>cannot open &quot;%1&quot;: %2</source>
        <translation>impossible d&apos;ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: it is a folder</source>
        <translation>impossible de lire « %1 » : c&apos;est un dossier</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: it is not a regular file</source>
        <translation>impossible de lire « %1 » : ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a readable Velkaro document: %2</source>
        <translation>« %1 » n&apos;est pas un document Velkaro lisible : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no persons: the GEDCOM file has no individual records</source>
        <translation>« %1 » ne contient aucune personne : le fichier GEDCOM n&apos;a aucun enregistrement d&apos;individu</translation>
    </message>
    <message>
        <source>no individual records in &quot;%1&quot;: is it a GEDCOM file?</source>
        <translation>aucun enregistrement d&apos;individu dans « %1 » : est-ce un fichier GEDCOM ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GEDCOM file (%2): it holds no individual records</source>
        <translation>« %1 » n&apos;est pas un fichier GEDCOM (%2) : il ne contient aucun enregistrement d&apos;individu</translation>
    </message>
    <message>
        <source>not enough memory to open &quot;%1&quot;</source>
        <translation>pas assez de mémoire pour ouvrir « %1 »</translation>
    </message>
    <message>
        <source>not enough memory to import &quot;%1&quot;</source>
        <translation>pas assez de mémoire pour importer « %1 »</translation>
    </message>
    <message>
        <source>the import was cancelled</source>
        <translation>l&apos;importation a été annulée</translation>
    </message>
    <message>
        <source>Readable dates</source>
        <translation>Dates lisibles</translation>
    </message>
    <message>
        <source>Velkaro family</source>
        <translation>Famille Velkaro</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2 marriages; only the first %3 are kept</source>
        <translation>%1 : %2 mariages ; seuls les %3 premiers sont conservés</translation>
    </message>
    <message>
        <source>1 more person has more than five marriages; the later ones are not kept</source>
        <translation>1 autre personne a plus de cinq mariages ; les suivants ne sont pas conservés</translation>
    </message>
    <message>
        <source>%1 more persons have more than five marriages; the later ones are not kept</source>
        <translation>%1 autres personnes ont plus de cinq mariages ; les suivants ne sont pas conservés</translation>
    </message>
    <message>
        <source>%1 is a child in more than one family; only the last is kept</source>
        <translation>%1 est enfant dans plus d&apos;une famille ; seule la dernière est conservée</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 autres</translation>
    </message>
    <message>
        <source>%1 persons are a child in more than one family, and only the last of each is kept: %2</source>
        <translation>%1 personnes sont enfants dans plus d&apos;une famille, et seule la dernière de chacune est conservée : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Velkaro document (%2)</source>
        <translation>« %1 » n&apos;est pas un document Velkaro (%2)</translation>
    </message>
    <message>
        <source>the persons alone: %1</source>
        <translation>les personnes seules : %1</translation>
    </message>
    <message>
        <source>The persons are saved, but not their facts: %1</source>
        <translation>Les personnes sont enregistrées, mais pas leurs faits : %1</translation>
    </message>
    <message>
        <source>the facts could not be kept: %1</source>
        <translation>les faits n’ont pas pu être conservés : %1</translation>
    </message>
    <message>
        <source>kept the facts of %L1 persons in %2 s</source>
        <translation>faits de %L1 personnes conservés en %2 s</translation>
    </message>
    <message>
        <source>; %L1 links only the family records state were added</source>
        <translation> ; %L1 liens que seules les fiches de famille donnent ont été ajoutés</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>Christening</source>
        <translation>Baptême (christianisme)</translation>
    </message>
    <message>
        <source>Baptism</source>
        <translation>Baptême</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Décès</translation>
    </message>
    <message>
        <source>Burial</source>
        <translation>Inhumation</translation>
    </message>
    <message>
        <source>Cremation</source>
        <translation>Crémation</translation>
    </message>
    <message>
        <source>Adoption</source>
        <translation>Adoption</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Naturalisation</source>
        <translation>Naturalisation</translation>
    </message>
    <message>
        <source>Emigration</source>
        <translation>Émigration</translation>
    </message>
    <message>
        <source>Immigration</source>
        <translation>Immigration</translation>
    </message>
    <message>
        <source>Census</source>
        <translation>Recensement</translation>
    </message>
    <message>
        <source>Probate</source>
        <translation>Homologation</translation>
    </message>
    <message>
        <source>Will</source>
        <translation>Testament</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Diplôme</translation>
    </message>
    <message>
        <source>Retirement</source>
        <translation>Retraite</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Fait</translation>
    </message>
    <message>
        <source>Occupation</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>Residence</source>
        <translation>Résidence</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Études</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>Marriage</source>
        <translation>Mariage</translation>
    </message>
    <message>
        <source>Divorce</source>
        <translation>Divorce</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>Fiançailles</translation>
    </message>
    <message>
        <source>Annulment</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>adopted</source>
        <translation>adopté</translation>
    </message>
    <message>
        <source>step</source>
        <translation>par alliance</translation>
    </message>
    <message>
        <source>foster</source>
        <translation>d’accueil</translation>
    </message>
    <message>
        <source>sealing</source>
        <translation>scellement</translation>
    </message>
    <message>
        <source>birth</source>
        <translation>biologique</translation>
    </message>
    <message>
        <source>aged %1</source>
        <translation>à %1 ans</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Pas d’image</translation>
    </message>
    <message>
        <source>Choose a person in the list, the form or a 3D window.</source>
        <translation>Choisissez une personne dans la liste, le formulaire ou une fenêtre 3D.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>The file&apos;s facts are not known yet.</source>
        <translation>Les faits du fichier ne sont pas encore connus.</translation>
    </message>
    <message>
        <source>Also named %1</source>
        <translation>Aussi appelé %1</translation>
    </message>
    <message>
        <source>A family</source>
        <translation>Une famille</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Avec %1</translation>
    </message>
    <message>
        <source>Children: %1</source>
        <translation>Enfants : %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Adopted by %1</source>
        <translation>Adopté par %1</translation>
    </message>
    <message>
        <source>Child of %1</source>
        <translation>Enfant de %1</translation>
    </message>
    <message>
        <source>Child of %1 (%2)</source>
        <translation>Enfant de %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Person	Ctrl+I</source>
        <translation>&amp;Personne	Ctrl+I</translation>
    </message>
    <message>
        <source>Show or hide what the file tells of the person chosen</source>
        <translation>Affiche ou masque ce que le fichier dit de la personne choisie</translation>
    </message>
    <message>
        <source>sources: %1</source>
        <translation>sources : %1</translation>
    </message>
    <message>
        <source>Marriage banns</source>
        <translation>Publication des bans</translation>
    </message>
    <message>
        <source>Marriage contract</source>
        <translation>Contrat de mariage</translation>
    </message>
    <message>
        <source>Marriage licence</source>
        <translation>Licence de mariage</translation>
    </message>
    <message>
        <source>Marriage settlement</source>
        <translation>Accord de mariage</translation>
    </message>
    <message>
        <source>keeping the facts: %1%</source>
        <translation>conservation des faits : %1 %</translation>
    </message>
    <message>
        <source>Portraits</source>
        <translation>Portraits</translation>
    </message>
    <message>
        <source>Photos that could not be shown: %L1 (a placeholder stands in); the last: %2</source>
        <translation>Photos qui n&apos;ont pas pu être montrées : %L1 (un emplacement les remplace) ; la dernière : %2</translation>
    </message>
    <message>
        <source>; %L1 portraits (%L2 KB)</source>
        <translation> ; %L1 portraits (%L2 Ko)</translation>
    </message>
    <message>
        <source>P&amp;ortraits and facts of the persons shown by name</source>
        <translation>P&amp;ortraits et faits des personnes montrées par leur nom</translation>
    </message>
    <message>
        <source>Each card shows its person&apos;s main photo (96 pixels), and a click on it shows their facts beside the graph: only for the persons the page names, never for those it shows as &quot;Living&quot;.</source>
        <translation>Chaque carte montre la photo principale de sa personne (96 pixels), et un clic dessus montre ses faits à côté du graphe : seulement pour les personnes que la page nomme, jamais pour celles qu&apos;elle montre comme « Living ».</translation>
    </message>
    <message>
        <source>No person of this graph has a birth year: it is laid out by generations.</source>
        <translation>Aucune personne de ce graphe n&apos;a d&apos;année de naissance : il est disposé par générations.</translation>
    </message>
    <message>
        <source>Years along the height</source>
        <translation>Années en hauteur</translation>
    </message>
    <message>
        <source>Year at the pointer: %1</source>
        <translation>Année au pointeur : %1</translation>
    </message>
    <message>
        <source>Name or &amp;number of a person in this graph, or a year:</source>
        <translation>Nom ou &amp;numéro d&apos;une personne de ce graphe, ou une année :</translation>
    </message>
    <message>
        <source>The year %1</source>
        <translation>L&apos;année %1</translation>
    </message>
    <message>
        <source>Lifespans</source>
        <translation>Durées de vie</translation>
    </message>
</context>
</TS>
