<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Velkaro</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>%1 wurde von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>No mail program is set up here. Write to:

</source>
        <translation>Hier ist kein E-Mail-Programm eingerichtet. Schreiben Sie an:

</translation>
    </message>
    <message>
        <source>No web browser is set up here. The page is:

</source>
        <translation>Hier ist kein Webbrowser eingerichtet. Die Seite ist:

</translation>
    </message>
    <message>
        <source>%1 and %2, Relationship</source>
        <translation>%1 und %2, Verwandtschaft</translation>
    </message>
    <message>
        <source>, each person once</source>
        <translation>, jede Person einmal</translation>
    </message>
    <message>
        <source>Building the graph of %L1 cards...</source>
        <translation>Der Graph aus %L1 Karten wird aufgebaut...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;3D Options</source>
        <translation>&amp;3D-Optionen</translation>
    </message>
    <message>
        <source>The picture draws the graph a second time and would need about %1 of memory, more than the %2 a graph may take: a smaller picture or a graph of fewer generations needs less.

Export it all the same?</source>
        <translation>Das Bild zeichnet den Graphen ein zweites Mal und bräuchte etwa %1 Speicher, mehr als die %2, die ein Graph belegen darf: Ein kleineres Bild oder ein Graph mit weniger Generationen braucht weniger.

Trotzdem exportieren?</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Drawing the picture, %1 x %2 pixels...</source>
        <translation>Das Bild wird gezeichnet, %1 x %2 Pixel...</translation>
    </message>
    <message>
        <source>The picture could not be exported.

%1.</source>
        <translation>Das Bild konnte nicht exportiert werden.

%1.</translation>
    </message>
    <message>
        <source>Exported a picture of %1 x %2 pixels to %3</source>
        <translation>Ein Bild von %1 x %2 Pixeln nach %3 exportiert</translation>
    </message>
    <message>
        <source>Unknown Person</source>
        <translation>Unbekannte Person</translation>
    </message>
    <message>
        <source>, b. </source>
        <translation>, geb. </translation>
    </message>
    <message>
        <source>, d. </source>
        <translation>, gest. </translation>
    </message>
    <message>
        <source> (number %1)</source>
        <translation> (Nummer %1)</translation>
    </message>
    <message>
        <source>&amp;Relationship...</source>
        <translation>&amp;Verwandtschaft...</translation>
    </message>
    <message>
        <source>Show in Person &amp;List</source>
        <translation>In der Personen&amp;liste zeigen</translation>
    </message>
    <message>
        <source>&amp;Keep the window&apos;s proportions</source>
        <translation>&amp;Seitenverhältnis des Fensters beibehalten</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>The picture shows what the window shows (%1 x %2 pixels), drawn at this size.</source>
        <translation>Das Bild zeigt, was das Fenster zeigt (%1 x %2 Pixel), in dieser Größe gezeichnet.</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;Fenstergröße</translation>
    </message>
    <message>
        <source>Find Person</source>
        <translation>Person suchen</translation>
    </message>
    <message>
        <source>Name or &amp;number of a person in this graph:</source>
        <translation>&amp;Name oder Nummer einer Person in diesem Graphen:</translation>
    </message>
    <message>
        <source>Persons found</source>
        <translation>Gefundene Personen</translation>
    </message>
    <message>
        <source>&amp;Fly There</source>
        <translation>&amp;Hinfliegen</translation>
    </message>
    <message>
        <source>About Velkaro</source>
        <translation>Über Velkaro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Velkaro&lt;/b&gt; Version %1</source>
        <translation>&lt;b&gt;Velkaro&lt;/b&gt; Version %1</translation>
    </message>
    <message>
        <source>A 3D viewer of family trees.</source>
        <translation>Ein 3D-Betrachter für Stammbäume.</translation>
    </message>
    <message>
        <source>Visit the Velkaro home page</source>
        <translation>Die Velkaro-Homepage besuchen</translation>
    </message>
    <message>
        <source>Starting Person (Select one)</source>
        <translation>Startperson (eine wählen)</translation>
    </message>
    <message>
        <source>Number of Generations shown</source>
        <translation>Angezeigte Generationen</translation>
    </message>
    <message>
        <source>Information to show</source>
        <translation>Angezeigte Angaben</translation>
    </message>
    <message>
        <source>Graph Object Distance</source>
        <translation>Abstände im Graphen</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>Graphtyp</translation>
    </message>
    <message>
        <source>Ancestor (Half-turned)</source>
        <translation>Vorfahren (halb gedreht)</translation>
    </message>
    <message>
        <source>Ancestor</source>
        <translation>Vorfahren</translation>
    </message>
    <message>
        <source>Descendent</source>
        <translation>Nachkommen</translation>
    </message>
    <message>
        <source>All in One (Bloodline)</source>
        <translation>Alle in einem (Blutlinie)</translation>
    </message>
    <message>
        <source>Each person once</source>
        <translation>Jede Person einmal</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Child Connected to Pedigree</source>
        <translation>Kind an der Ahnenlinie</translation>
    </message>
    <message>
        <source>Maternal</source>
        <translation>Mütterlich</translation>
    </message>
    <message>
        <source>Paternal</source>
        <translation>Väterlich</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Death Date</source>
        <translation>Sterbedatum</translation>
    </message>
    <message>
        <source>Person See Thru</source>
        <translation>Person durchsichtig</translation>
    </message>
    <message>
        <source>No </source>
        <translation>Nein </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Graph Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Children (X)</source>
        <translation>Kinder (X)</translation>
    </message>
    <message>
        <source>Generations (Y)</source>
        <translation>Generationen (Y)</translation>
    </message>
    <message>
        <source>Marriages (Z)</source>
        <translation>Ehen (Z)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Graphoptionen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Open it all the same?</source>
        <translation>Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>The graph stops where the loop closes.</source>
        <translation>Der Graph endet, wo sich die Schleife schließt.</translation>
    </message>
    <message>
        <source>The graph has more than %1 persons; it shows the first %1 placed.</source>
        <translation>Der Graph hat mehr als %1 Personen; er zeigt die ersten %1 platzierten.</translation>
    </message>
    <message>
        <source>Velkaro Help</source>
        <translation>Velkaro-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>First or last name, or number</source>
        <translation>Vor- oder Nachname oder Nummer</translation>
    </message>
    <message>
        <source>%1 of %2 persons</source>
        <translation>%1 von %2 Personen</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>F Spouse</source>
        <translation>F Ehe</translation>
    </message>
    <message>
        <source>F Child</source>
        <translation>F Kind</translation>
    </message>
    <message>
        <source>Velkaro Prerequesite</source>
        <translation>Velkaro-Voraussetzung</translation>
    </message>
    <message>
        <source>The OpenGL graphics drivers found on this computer are not sufficient to run the Velkaro 3D graph.  It needs OpenGL 3.3; you will need to install current graphics drivers (Mesa, or your graphics card maker&apos;s) for Linux.</source>
        <translation>Die OpenGL-Grafiktreiber auf diesem Computer reichen für den 3D-Graphen von Velkaro nicht aus.  Er braucht OpenGL 3.3; Sie müssen aktuelle Grafiktreiber (Mesa oder die des Herstellers Ihrer Grafikkarte) für Linux installieren.</translation>
    </message>
    <message>
        <source>Press the upgrade button now to read how to get the most current graphics drivers.</source>
        <translation>Klicken Sie jetzt auf die Schaltfläche zum Aktualisieren, um zu lesen, wie Sie die neuesten Grafiktreiber bekommen.</translation>
    </message>
    <message>
        <source>Upgrade Drivers</source>
        <translation>Treiber aktualisieren</translation>
    </message>
    <message>
        <source>Relationship</source>
        <translation>Verwandtschaft</translation>
    </message>
    <message>
        <source>How is %1 related to (&amp;name or number):</source>
        <translation>Wie ist %1 verwandt mit (&amp;Name oder Nummer):</translation>
    </message>
    <message>
        <source>Other person</source>
        <translation>Andere Person</translation>
    </message>
    <message>
        <source>Show in &amp;3D</source>
        <translation>In &amp;3D zeigen</translation>
    </message>
    <message>
        <source>Nobody found.</source>
        <translation>Niemand gefunden.</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Genie </source>
        <translation>&amp;Genie </translation>
    </message>
    <message>
        <source>S&amp;tats</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>&amp;Camera</source>
        <translation>&amp;Kamera</translation>
    </message>
    <message>
        <source>&amp;Original Position	Ctrl+1</source>
        <translation>&amp;Ausgangsposition	Ctrl+1</translation>
    </message>
    <message>
        <source>&amp;Top View	Ctrl+2</source>
        <translation>&amp;Draufsicht	Ctrl+2</translation>
    </message>
    <message>
        <source>&amp;Side View	Ctrl+3</source>
        <translation>&amp;Seitenansicht	Ctrl+3</translation>
    </message>
    <message>
        <source>&amp;Front View	Ctrl+4</source>
        <translation>&amp;Vorderansicht	Ctrl+4</translation>
    </message>
    <message>
        <source>Fit to &amp;Window	Ctrl+0</source>
        <translation>In &amp;Fenster einpassen	Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>E-mail Support</source>
        <translation>E-Mail an den Support</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About Velkaro...</source>
        <translation>&amp;Über Velkaro...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Export Image...	Ctrl+E</source>
        <translation>Bild &amp;exportieren...	Ctrl+E</translation>
    </message>
    <message>
        <source>Open Evaluation Data</source>
        <translation>Beispieldaten öffnen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Find Person...	Ctrl+F</source>
        <translation>Person &amp;suchen...	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Relationship...	Ctrl+R</source>
        <translation>&amp;Verwandtschaft...	Ctrl+R</translation>
    </message>
    <message>
        <source>Show in Person &amp;List	Ctrl+L</source>
        <translation>In der Personen&amp;liste zeigen	Ctrl+L</translation>
    </message>
    <message>
        <source>Filtered Tree &amp;View</source>
        <translation>&amp;Gefilterte Baumansicht</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>&amp;About Velkaro</source>
        <translation>&amp;Über Velkaro</translation>
    </message>
    <message>
        <source>New (Ctrl+N)</source>
        <translation>Neu (Strg+N)</translation>
    </message>
    <message>
        <source>Open (Ctrl+O)</source>
        <translation>Öffnen (Strg+O)</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Cut (Ctrl+X)</source>
        <translation>Ausschneiden (Strg+X)</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Einfügen (Strg+V)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Move left (Left)</source>
        <translation>Nach links schieben (Pfeil links)</translation>
    </message>
    <message>
        <source>Move up (Up)</source>
        <translation>Nach oben schieben (Pfeil oben)</translation>
    </message>
    <message>
        <source>Move right (Right)</source>
        <translation>Nach rechts schieben (Pfeil rechts)</translation>
    </message>
    <message>
        <source>Move down (Down)</source>
        <translation>Nach unten schieben (Pfeil unten)</translation>
    </message>
    <message>
        <source>Rotate right (Page Down)</source>
        <translation>Nach rechts drehen (Bild ab)</translation>
    </message>
    <message>
        <source>Rotate left (End)</source>
        <translation>Nach links drehen (Ende)</translation>
    </message>
    <message>
        <source>Rotate down (Home)</source>
        <translation>Nach unten drehen (Pos1)</translation>
    </message>
    <message>
        <source>Rotate up (Page Up)</source>
        <translation>Nach oben drehen (Bild auf)</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Vergrößern (+)</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Verkleinern (-)</translation>
    </message>
    <message>
        <source>Original position (Ctrl+1)</source>
        <translation>Ausgangsposition (Strg+1)</translation>
    </message>
    <message>
        <source>Top view (Ctrl+2)</source>
        <translation>Draufsicht (Strg+2)</translation>
    </message>
    <message>
        <source>Side view (Ctrl+3)</source>
        <translation>Seitenansicht (Strg+3)</translation>
    </message>
    <message>
        <source>Front view (Ctrl+4)</source>
        <translation>Vorderansicht (Strg+4)</translation>
    </message>
    <message>
        <source>Fit to window (Ctrl+0)</source>
        <translation>In Fenster einpassen (Strg+0)</translation>
    </message>
    <message>
        <source>Display the Help Contents</source>
        <translation>Den Inhalt der Hilfe zeigen</translation>
    </message>
    <message>
        <source>Move graph right</source>
        <translation>Den Graphen nach rechts schieben</translation>
    </message>
    <message>
        <source>Move graph left</source>
        <translation>Den Graphen nach links schieben</translation>
    </message>
    <message>
        <source>Move graph up</source>
        <translation>Den Graphen nach oben schieben</translation>
    </message>
    <message>
        <source>Move graph down</source>
        <translation>Den Graphen nach unten schieben</translation>
    </message>
    <message>
        <source>Rotate graph right</source>
        <translation>Den Graphen nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate graph left</source>
        <translation>Den Graphen nach links drehen</translation>
    </message>
    <message>
        <source>Rotate graph down</source>
        <translation>Den Graphen nach unten drehen</translation>
    </message>
    <message>
        <source>Rotate graph up</source>
        <translation>Den Graphen nach oben drehen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Show 3D stats</source>
        <translation>3D-Statistik zeigen</translation>
    </message>
    <message>
        <source>Original Position</source>
        <translation>Ausgangsposition</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Draufsicht</translation>
    </message>
    <message>
        <source>Side View</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Turn the Genie on or off</source>
        <translation>Den Genie ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Send an Email to Technical Support</source>
        <translation>Eine E-Mail an den technischen Support senden</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vorderansicht</translation>
    </message>
    <message>
        <source>Show the whole graph in the window, as the camera looks now</source>
        <translation>Den ganzen Graphen im Fenster zeigen, aus der jetzigen Blickrichtung der Kamera</translation>
    </message>
    <message>
        <source>Select the selected card&apos;s person in the person list</source>
        <translation>Die Person der gewählten Karte in der Personenliste auswählen</translation>
    </message>
    <message>
        <source>Save what the window shows as a PNG picture</source>
        <translation>Speichern, was das Fenster zeigt, als PNG-Bild</translation>
    </message>
    <message>
        <source>Show how the selected person is related to another</source>
        <translation>Zeigen, wie die gewählte Person mit einer anderen verwandt ist</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Ein neues Dokument anlegen</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Das aktive Dokument schließen</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Das aktive Dokument speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Werkzeugleiste zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Die Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Die Fenster nebeneinander anordnen, ohne Überlappung</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Die Symbole am unteren Rand des Fensters anordnen</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright zeigen</translation>
    </message>
    <message>
        <source>Display the Help Index</source>
        <translation>Den Index der Hilfe zeigen</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Den Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Das aktive Dokument drucken</translation>
    </message>
    <message>
        <source>Import a GEDCOM file</source>
        <translation>Eine GEDCOM-Datei importieren</translation>
    </message>
    <message>
        <source>Open a list of the persons in the current graph</source>
        <translation>Eine Liste der Personen im aktuellen Graphen öffnen</translation>
    </message>
    <message>
        <source>Find a person by name or number</source>
        <translation>Eine Person nach Name oder Nummer suchen</translation>
    </message>
    <message>
        <source>File types not registered: %1</source>
        <translation>Dateitypen nicht registriert: %1</translation>
    </message>
    <message>
        <source>%1 is a GEDCOM file. Import it?</source>
        <translation>%1 ist eine GEDCOM-Datei. Importieren?</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>%1 wird importiert</translation>
    </message>
    <message>
        <source>Not everything in %1 could be kept:</source>
        <translation>Nicht alles in %1 konnte übernommen werden:</translation>
    </message>
    <message>
        <source>Read Evaluation Data</source>
        <translation>Beispieldaten lesen</translation>
    </message>
    <message>
        <source>Import GEDCOM File</source>
        <translation>GEDCOM-Datei importieren</translation>
    </message>
    <message>
        <source>GEDCOM Files</source>
        <translation>GEDCOM-Dateien</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Failed to initialize the demo helper.  Is a graphical desktop session running?</source>
        <translation>Der Demo-Helfer konnte nicht gestartet werden.  Läuft eine grafische Desktop-Sitzung?</translation>
    </message>
    <message>
        <source>the demo helper could not be started</source>
        <translation>der Demo-Helfer konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Failed to get the genie character.</source>
        <translation>Die Genie-Figur wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Velkaro&apos;s data folder was not found</source>
        <translation>der Datenordner von Velkaro wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Failed to load genie character</source>
        <translation>Die Genie-Figur konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Failed to load character interface</source>
        <translation>Die Schnittstelle der Figur konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>the loaded character was not found</source>
        <translation>die geladene Figur wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Failed to set language</source>
        <translation>Die Sprache konnte nicht eingestellt werden</translation>
    </message>
    <message>
        <source>the character cannot speak US English</source>
        <translation>die Figur kann kein amerikanisches Englisch sprechen</translation>
    </message>
    <message>
        <source>Failed to speak</source>
        <translation>Sprechen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to gesture left</source>
        <translation>Die Geste nach links ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to show the character</source>
        <translation>Die Figur konnte nicht gezeigt werden</translation>
    </message>
    <message>
        <source>Hello, Welcome to the Velkaro Demo. This presentation will show you how to read the Tellwyn family tree, choose graph options and then move the graph.</source>
        <translation>Hallo, willkommen zur Velkaro-Demo. Diese Vorführung zeigt Ihnen, wie Sie den Stammbaum der Familie Tellwyn lesen, Graphoptionen wählen und dann den Graphen bewegen.</translation>
    </message>
    <message>
        <source>Failed to gesture right</source>
        <translation>Die Geste nach rechts ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Now, use the File. Open Evaluation Data, command to open the Tellwyn family tree.</source>
        <translation>Öffnen Sie jetzt mit dem Befehl Datei, Beispieldaten öffnen, den Stammbaum der Familie Tellwyn.</translation>
    </message>
    <message>
        <source>Very good.  You should now see a list of family members from the Tellwyns.</source>
        <translation>Sehr gut.  Sie sehen jetzt eine Liste der Mitglieder der Familie Tellwyn.</translation>
    </message>
    <message>
        <source>Now, double click on Corvel, he should be number 17 in the list.  Corvel will then be the starting person for the graph.</source>
        <translation>Doppelklicken Sie jetzt auf Corvel, er sollte die Nummer 17 in der Liste sein.  Corvel ist dann die Startperson des Graphen.</translation>
    </message>
    <message>
        <source>This is the graph options screen.  It will let you select what type of graph options you want to display.</source>
        <translation>Das ist das Fenster der Graphoptionen.  Hier wählen Sie, welche Art von Graph Sie sehen möchten.</translation>
    </message>
    <message>
        <source>Choose a graph type of All-in-One and click on the OK button.</source>
        <translation>Wählen Sie den Graphtyp Alle in einem und klicken Sie auf OK.</translation>
    </message>
    <message>
        <source>This is the 3D graph of Corvel&apos;s immediate family.  There are many ways you can move the graph.</source>
        <translation>Das ist der 3D-Graph von Corvels engster Familie.  Sie können den Graphen auf viele Arten bewegen.</translation>
    </message>
    <message>
        <source>Use your mouse to choose a movement button.  This will cause the graph to move.  If you want to create another graph, just close this window and choose new graph options from the screen.</source>
        <translation>Wählen Sie mit der Maus eine Bewegungsschaltfläche.  Dann bewegt sich der Graph.  Für einen anderen Graphen schließen Sie einfach dieses Fenster und wählen im Fenster der Graphoptionen neue Optionen.</translation>
    </message>
    <message>
        <source>Velkaro Demo upgrade instructions</source>
        <translation>Anleitung für die Velkaro-Demo</translation>
    </message>
    <message>
        <source>The demo help is not a requirement for the Velkaro program.  However, the demo helper&apos;s character could not be started on this computer.</source>
        <translation>Die Demo-Hilfe ist für das Programm Velkaro nicht nötig.  Die Figur des Demo-Helfers konnte auf diesem Computer aber nicht gestartet werden.</translation>
    </message>
    <message>
        <source>If you want to run the demo, you will need the helper&apos;s character file, and a speech engine to hear the helper as well as read its words.  They come with the Velkaro program and with Debian&apos;s packages:</source>
        <translation>Für die Demo brauchen Sie die Figurendatei des Helfers und eine Sprachausgabe, um den Helfer zu hören und nicht nur zu lesen.  Sie kommen mit dem Programm Velkaro und mit Debians Paketen:</translation>
    </message>
    <message>
        <source>• the character file &quot;Genie.character&quot;, in Velkaro&apos;s data folder
• Qt&apos;s speech support, the package libqt6texttospeech6
• a speech engine, the package qt6-speech-flite-plugin</source>
        <translation>• die Figurendatei „Genie.character“ im Datenordner von Velkaro
• die Sprachunterstützung von Qt, das Paket libqt6texttospeech6
• eine Sprachausgabe, das Paket qt6-speech-flite-plugin</translation>
    </message>
    <message>
        <source>After it is installed, use the View, Genie command in Velkaro to see the Genie when a screen starts.  Restart the Velkaro program to get the best results.</source>
        <translation>Wählen Sie nach der Installation in Velkaro den Befehl Ansicht, Genie, um den Genie beim Öffnen eines Fensters zu sehen.  Starten Sie Velkaro neu, damit alles am besten funktioniert.</translation>
    </message>
    <message>
        <source>Press the Upgrade button to read how to install the demo helper.</source>
        <translation>Klicken Sie auf Genie aktualisieren, um zu lesen, wie Sie den Demo-Helfer installieren.</translation>
    </message>
    <message>
        <source>What went wrong: %1.</source>
        <translation>Was schiefging: %1.</translation>
    </message>
    <message>
        <source>Upgrade Genie</source>
        <translation>Genie aktualisieren</translation>
    </message>
    <message>
        <source>Run Velkaro without Genie</source>
        <translation>Velkaro ohne Genie starten</translation>
    </message>
    <message>
        <source>Language: English. The help is in English.</source>
        <translation>Sprache: Deutsch. Die Hilfe ist auf Englisch.</translation>
    </message>
    <message>
        <source>The graph places %1 persons and would need about %2 of memory, more than the %3 a graph may take: fewer generations above or below make it smaller</source>
        <translation>Der Graph platziert %1 Personen und bräuchte etwa %2 Speicher, mehr als die %3, die ein Graph belegen darf: Weniger Generationen oben oder unten machen ihn kleiner</translation>
    </message>
    <message>
        <source>This graph shows %1 persons %2 times. Show each person once?</source>
        <translation>Dieser Graph zeigt %1 Personen %2-mal. Jede Person nur einmal zeigen?</translation>
    </message>
    <message>
        <source>the family file has a loop: %1 (%2) is their own ancestor</source>
        <translation>die Familiendatei enthält eine Schleife: %1 (%2) ist sein eigener Vorfahr</translation>
    </message>
    <message>
        <source>1 person</source>
        <translation>1 Person</translation>
    </message>
    <message>
        <source>%1 persons</source>
        <translation>%1 Personen</translation>
    </message>
    <message>
        <source>1 line skipped</source>
        <translation>1 Zeile übersprungen</translation>
    </message>
    <message>
        <source>%1 lines skipped</source>
        <translation>%1 Zeilen übersprungen</translation>
    </message>
    <message>
        <source>not declared</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>Imported %1 (character set %2%3; %4)</source>
        <translation>%1 importiert (Zeichensatz %2%3; %4)</translation>
    </message>
    <message>
        <source>, converted to UTF-8</source>
        <translation>, nach UTF-8 umgewandelt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Living</source>
        <translation>Lebend</translation>
    </message>
    <message>
        <source>Publish as Web Page</source>
        <translation>Als Webseite veröffentlichen</translation>
    </message>
    <message>
        <source>Web Pages</source>
        <translation>Webseiten</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>&amp;Veröffentlichen</translation>
    </message>
    <message>
        <source>The web page could not be published.

%1.</source>
        <translation>Die Webseite konnte nicht veröffentlicht werden.

%1.</translation>
    </message>
    <message>
        <source>Packing the graph into a web page...</source>
        <translation>Der Graph wird in eine Webseite gepackt...</translation>
    </message>
    <message>
        <source>&amp;Hide living persons</source>
        <translation>&amp;Lebende Personen verbergen</translation>
    </message>
    <message>
        <source>One web page that shows this graph in 3D in any current browser, from a disk or a web site, with nothing to install. It starts where the window looks now.</source>
        <translation>Eine Webseite, die diesen Graphen in jedem aktuellen Browser in 3D zeigt, von einem Datenträger oder einer Website, ohne etwas zu installieren. Sie beginnt dort, wohin das Fenster jetzt blickt.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Publish...</source>
        <translation>&amp;Veröffentlichen...</translation>
    </message>
    <message>
        <source>Publish as &amp;Web Page...</source>
        <translation>Als &amp;Webseite veröffentlichen...</translation>
    </message>
    <message>
        <source>Save the graph as one web page that any browser shows in 3D</source>
        <translation>Den Graphen als eine Webseite speichern, die jeder Browser in 3D zeigt</translation>
    </message>
    <message>
        <source>Drawing the first picture of %L1 cards...</source>
        <translation>Das erste Bild der %L1 Karten wird gezeichnet...</translation>
    </message>
    <message>
        <source>Published %L1 cards as a web page of %L2 KB to %3: %L4 persons on the page, %L5 of them shown as Living</source>
        <translation>%L1 Karten als Webseite von %L2 KB in %3 veröffentlicht: %L4 Personen auf der Seite, %L5 davon als „Living“ gezeigt</translation>
    </message>
    <message>
        <source>Only persons the family file proves dead show with their names and dates: a death, burial or cremation recorded, or a birth of theirs or of a close relative&apos;s long enough ago. Everyone else, a person of whom nothing is known too, shows as &quot;Living&quot; with no dates; the page holds nothing more of them.</source>
        <translation>Nur Personen, deren Tod die Familiendatei belegt, erscheinen mit Namen und Daten: ein Tod, ein Begräbnis oder eine Einäscherung ist verzeichnet, oder ihre Geburt oder die eines nahen Verwandten liegt lange genug zurück. Alle anderen, auch eine Person, von der nichts bekannt ist, erscheinen als „Living“ ohne Daten; die Seite enthält nichts weiter von ihnen.</translation>
    </message>
    <message>
        <source>%L1 persons on the page, %L2 of them shown as Living</source>
        <translation>%L1 Personen auf der Seite, %L2 davon als „Living“ gezeigt</translation>
    </message>
    <message>
        <source>For a picture to share: persons the family file does not prove dead show as &quot;Living&quot; with no dates, as on a published web page.</source>
        <translation>Für ein Bild zum Weitergeben: Personen, deren Tod die Familiendatei nicht belegt, erscheinen als „Living“ ohne Daten, wie auf einer veröffentlichten Webseite.</translation>
    </message>
    <message>
        <source>Cannot import: %1</source>
        <translation>Import nicht möglich: %1</translation>
    </message>
    <message>
        <source>These two are not related: there is no path between them to show.</source>
        <translation>Diese beiden sind nicht verwandt: Es gibt keinen Weg zwischen ihnen, der sich zeigen ließe.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>ein PNG-Bild</translation>
    </message>
    <message>
        <source>a JPEG picture</source>
        <translation>ein JPEG-Bild</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>ein GIF-Bild</translation>
    </message>
    <message>
        <source>a BMP picture</source>
        <translation>ein BMP-Bild</translation>
    </message>
    <message>
        <source>a TIFF picture</source>
        <translation>ein TIFF-Bild</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>ein WebP-Bild</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>ein PDF-Dokument</translation>
    </message>
    <message>
        <source>a ZIP archive (GEDZIP archives are not read yet)</source>
        <translation>ein ZIP-Archiv (GEDZIP-Archive werden noch nicht gelesen)</translation>
    </message>
    <message>
        <source>an empty ZIP archive</source>
        <translation>ein leeres ZIP-Archiv</translation>
    </message>
    <message>
        <source>a gzip-packed file</source>
        <translation>eine mit gzip gepackte Datei</translation>
    </message>
    <message>
        <source>an SQLite database</source>
        <translation>eine SQLite-Datenbank</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>ein Programm</translation>
    </message>
    <message>
        <source>a GEDCOM file</source>
        <translation>eine GEDCOM-Datei</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>eine Textdatei</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it looks like %1</source>
        <translation>anscheinend %1</translation>
    </message>
    <message>
        <source>cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: it is a folder</source>
        <translation>„%1“ kann nicht gelesen werden: es ist ein Ordner</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: it is not a regular file</source>
        <translation>„%1“ kann nicht gelesen werden: es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a readable Velkaro document: %2</source>
        <translation>„%1“ ist kein lesbares Velkaro-Dokument: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no persons: the GEDCOM file has no individual records</source>
        <translation>„%1“ enthält keine Personen: die GEDCOM-Datei hat keine Personendatensätze</translation>
    </message>
    <message>
        <source>no individual records in &quot;%1&quot;: is it a GEDCOM file?</source>
        <translation>keine Personendatensätze in „%1“: ist es eine GEDCOM-Datei?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GEDCOM file (%2): it holds no individual records</source>
        <translation>„%1“ ist keine GEDCOM-Datei (%2): sie enthält keine Personendatensätze</translation>
    </message>
    <message>
        <source>not enough memory to open &quot;%1&quot;</source>
        <translation>nicht genug Speicher, um „%1“ zu öffnen</translation>
    </message>
    <message>
        <source>not enough memory to import &quot;%1&quot;</source>
        <translation>nicht genug Speicher, um „%1“ zu importieren</translation>
    </message>
    <message>
        <source>the import was cancelled</source>
        <translation>der Import wurde abgebrochen</translation>
    </message>
    <message>
        <source>Readable dates</source>
        <translation>Datum ausgeschrieben</translation>
    </message>
    <message>
        <source>Velkaro family</source>
        <translation>Velkaro-Familie</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2 marriages; only the first %3 are kept</source>
        <translation>%1: %2 Ehen; nur die ersten %3 werden übernommen</translation>
    </message>
    <message>
        <source>1 more person has more than five marriages; the later ones are not kept</source>
        <translation>1 weitere Person hat mehr als fünf Ehen; die späteren werden nicht übernommen</translation>
    </message>
    <message>
        <source>%1 more persons have more than five marriages; the later ones are not kept</source>
        <translation>%1 weitere Personen haben mehr als fünf Ehen; die späteren werden nicht übernommen</translation>
    </message>
    <message>
        <source>%1 is a child in more than one family; only the last is kept</source>
        <translation>%1 ist Kind in mehr als einer Familie; nur die letzte wird übernommen</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>%1 persons are a child in more than one family, and only the last of each is kept: %2</source>
        <translation>%1 Personen sind Kind in mehr als einer Familie, und nur die letzte wird jeweils übernommen: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Velkaro document (%2)</source>
        <translation>„%1“ ist kein Velkaro-Dokument (%2)</translation>
    </message>
    <message>
        <source>the persons alone: %1</source>
        <translation>nur die Personen: %1</translation>
    </message>
    <message>
        <source>The persons are saved, but not their facts: %1</source>
        <translation>Die Personen sind gespeichert, ihre Fakten nicht: %1</translation>
    </message>
    <message>
        <source>the facts could not be kept: %1</source>
        <translation>die Fakten konnten nicht übernommen werden: %1</translation>
    </message>
    <message>
        <source>kept the facts of %L1 persons in %2 s</source>
        <translation>die Fakten von %L1 Personen in %2 s übernommen</translation>
    </message>
    <message>
        <source>; %L1 links only the family records state were added</source>
        <translation>; %L1 Verknüpfungen, die nur in den Familiendatensätzen stehen, wurden ergänzt</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Geburt</translation>
    </message>
    <message>
        <source>Christening</source>
        <translation>Taufe (christlich)</translation>
    </message>
    <message>
        <source>Baptism</source>
        <translation>Taufe</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Tod</translation>
    </message>
    <message>
        <source>Burial</source>
        <translation>Beerdigung</translation>
    </message>
    <message>
        <source>Cremation</source>
        <translation>Einäscherung</translation>
    </message>
    <message>
        <source>Adoption</source>
        <translation>Adoption</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Konfirmation</translation>
    </message>
    <message>
        <source>Naturalisation</source>
        <translation>Einbürgerung</translation>
    </message>
    <message>
        <source>Emigration</source>
        <translation>Auswanderung</translation>
    </message>
    <message>
        <source>Immigration</source>
        <translation>Einwanderung</translation>
    </message>
    <message>
        <source>Census</source>
        <translation>Volkszählung</translation>
    </message>
    <message>
        <source>Probate</source>
        <translation>Testamentseröffnung</translation>
    </message>
    <message>
        <source>Will</source>
        <translation>Testament</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>Retirement</source>
        <translation>Ruhestand</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Tatsache</translation>
    </message>
    <message>
        <source>Occupation</source>
        <translation>Beruf</translation>
    </message>
    <message>
        <source>Residence</source>
        <translation>Wohnort</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Ausbildung</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Staatsangehörigkeit</translation>
    </message>
    <message>
        <source>Marriage</source>
        <translation>Heirat</translation>
    </message>
    <message>
        <source>Divorce</source>
        <translation>Scheidung</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>Verlobung</translation>
    </message>
    <message>
        <source>Annulment</source>
        <translation>Annullierung</translation>
    </message>
    <message>
        <source>adopted</source>
        <translation>adoptiert</translation>
    </message>
    <message>
        <source>step</source>
        <translation>Stief-</translation>
    </message>
    <message>
        <source>foster</source>
        <translation>Pflege-</translation>
    </message>
    <message>
        <source>sealing</source>
        <translation>Siegelung</translation>
    </message>
    <message>
        <source>birth</source>
        <translation>leiblich</translation>
    </message>
    <message>
        <source>aged %1</source>
        <translation>im Alter von %1</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Choose a person in the list, the form or a 3D window.</source>
        <translation>Wählen Sie eine Person in der Liste, im Formular oder in einem 3D-Fenster.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>The file&apos;s facts are not known yet.</source>
        <translation>Die Fakten der Datei sind noch nicht bekannt.</translation>
    </message>
    <message>
        <source>Also named %1</source>
        <translation>Auch genannt %1</translation>
    </message>
    <message>
        <source>A family</source>
        <translation>Eine Familie</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Mit %1</translation>
    </message>
    <message>
        <source>Children: %1</source>
        <translation>Kinder: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Adopted by %1</source>
        <translation>Adoptiert von %1</translation>
    </message>
    <message>
        <source>Child of %1</source>
        <translation>Kind von %1</translation>
    </message>
    <message>
        <source>Child of %1 (%2)</source>
        <translation>Kind von %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Person	Ctrl+I</source>
        <translation>&amp;Person	Ctrl+I</translation>
    </message>
    <message>
        <source>Show or hide what the file tells of the person chosen</source>
        <translation>Zeigt oder verbirgt, was die Datei über die gewählte Person sagt</translation>
    </message>
    <message>
        <source>sources: %1</source>
        <translation>Quellen: %1</translation>
    </message>
    <message>
        <source>Marriage banns</source>
        <translation>Aufgebot</translation>
    </message>
    <message>
        <source>Marriage contract</source>
        <translation>Ehevertrag</translation>
    </message>
    <message>
        <source>Marriage licence</source>
        <translation>Heiratserlaubnis</translation>
    </message>
    <message>
        <source>Marriage settlement</source>
        <translation>Ehevereinbarung</translation>
    </message>
    <message>
        <source>keeping the facts: %1%</source>
        <translation>die Fakten werden aufbewahrt: %1 %</translation>
    </message>
    <message>
        <source>Portraits</source>
        <translation>Porträts</translation>
    </message>
    <message>
        <source>Photos that could not be shown: %L1 (a placeholder stands in); the last: %2</source>
        <translation>Fotos, die nicht gezeigt werden konnten: %L1 (ein Platzhalter steht dafür); zuletzt: %2</translation>
    </message>
    <message>
        <source>; %L1 portraits (%L2 KB)</source>
        <translation>; %L1 Porträts (%L2 KB)</translation>
    </message>
    <message>
        <source>P&amp;ortraits and facts of the persons shown by name</source>
        <translation>P&amp;orträts und Fakten der namentlich gezeigten Personen</translation>
    </message>
    <message>
        <source>Each card shows its person&apos;s main photo (96 pixels), and a click on it shows their facts beside the graph: only for the persons the page names, never for those it shows as &quot;Living&quot;.</source>
        <translation>Jede Karte zeigt das Hauptfoto ihrer Person (96 Pixel), und ein Klick darauf zeigt ihre Fakten neben dem Graphen: nur für die Personen, die die Seite mit Namen nennt, nie für die als „Living“ gezeigten.</translation>
    </message>
    <message>
        <source>No person of this graph has a birth year: it is laid out by generations.</source>
        <translation>Keine Person dieses Graphen hat ein Geburtsjahr: er ist nach Generationen angeordnet.</translation>
    </message>
    <message>
        <source>Years along the height</source>
        <translation>Jahre in der Höhe</translation>
    </message>
    <message>
        <source>Year at the pointer: %1</source>
        <translation>Jahr am Mauszeiger: %1</translation>
    </message>
    <message>
        <source>Name or &amp;number of a person in this graph, or a year:</source>
        <translation>Name oder &amp;Nummer einer Person dieses Graphen, oder ein Jahr:</translation>
    </message>
    <message>
        <source>The year %1</source>
        <translation>Das Jahr %1</translation>
    </message>
    <message>
        <source>Lifespans</source>
        <translation>Lebensspannen</translation>
    </message>
</context>
</TS>
