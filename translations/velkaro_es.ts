<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Velkaro</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Abierto %1</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Introduzca un número entre %1 y %2.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Overwrite it?</source>
        <translation>Otro programa ha modificado %1. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>No mail program is set up here. Write to:

</source>
        <translation>Aquí no hay ningún programa de correo configurado. Escriba a:

</translation>
    </message>
    <message>
        <source>No web browser is set up here. The page is:

</source>
        <translation>Aquí no hay ningún navegador web configurado. La página es:

</translation>
    </message>
    <message>
        <source>%1 and %2, Relationship</source>
        <translation>%1 y %2, parentesco</translation>
    </message>
    <message>
        <source>, each person once</source>
        <translation>, cada persona una vez</translation>
    </message>
    <message>
        <source>Building the graph of %L1 cards...</source>
        <translation>Construyendo el grafo de %L1 tarjetas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;3D Options</source>
        <translation>Opciones &amp;3D</translation>
    </message>
    <message>
        <source>The picture draws the graph a second time and would need about %1 of memory, more than the %2 a graph may take: a smaller picture or a graph of fewer generations needs less.

Export it all the same?</source>
        <translation>La imagen dibuja el grafo por segunda vez y necesitaría unos %1 de memoria, más que los %2 que puede ocupar un grafo: una imagen más pequeña o un grafo de menos generaciones necesita menos.

¿Exportarla de todos modos?</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Imágenes PNG</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Drawing the picture, %1 x %2 pixels...</source>
        <translation>Dibujando la imagen, %1 x %2 píxeles...</translation>
    </message>
    <message>
        <source>The picture could not be exported.

%1.</source>
        <translation>No se pudo exportar la imagen.

%1.</translation>
    </message>
    <message>
        <source>Exported a picture of %1 x %2 pixels to %3</source>
        <translation>Imagen de %1 x %2 píxeles exportada a %3</translation>
    </message>
    <message>
        <source>Unknown Person</source>
        <translation>Persona desconocida</translation>
    </message>
    <message>
        <source>, b. </source>
        <translation>, n. </translation>
    </message>
    <message>
        <source>, d. </source>
        <translation>, f. </translation>
    </message>
    <message>
        <source> (number %1)</source>
        <translation> (número %1)</translation>
    </message>
    <message>
        <source>&amp;Relationship...</source>
        <translation>&amp;Parentesco...</translation>
    </message>
    <message>
        <source>Show in Person &amp;List</source>
        <translation>Mostrar en la &amp;lista de personas</translation>
    </message>
    <message>
        <source>&amp;Keep the window&apos;s proportions</source>
        <translation>&amp;Mantener las proporciones de la ventana</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>The picture shows what the window shows (%1 x %2 pixels), drawn at this size.</source>
        <translation>La imagen muestra lo que muestra la ventana (%1 x %2 píxeles), dibujado a este tamaño.</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ancho:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;lto:</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Window Size</source>
        <translation>Tamaño de la &amp;ventana</translation>
    </message>
    <message>
        <source>Find Person</source>
        <translation>Buscar persona</translation>
    </message>
    <message>
        <source>Name or &amp;number of a person in this graph:</source>
        <translation>&amp;Nombre o número de una persona de este grafo:</translation>
    </message>
    <message>
        <source>Persons found</source>
        <translation>Personas encontradas</translation>
    </message>
    <message>
        <source>&amp;Fly There</source>
        <translation>&amp;Volar allí</translation>
    </message>
    <message>
        <source>About Velkaro</source>
        <translation>Acerca de Velkaro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Velkaro&lt;/b&gt; Version %1</source>
        <translation>&lt;b&gt;Velkaro&lt;/b&gt; versión %1</translation>
    </message>
    <message>
        <source>A 3D viewer of family trees.</source>
        <translation>Un visor de árboles genealógicos en 3D.</translation>
    </message>
    <message>
        <source>Visit the Velkaro home page</source>
        <translation>Visitar la página de Velkaro</translation>
    </message>
    <message>
        <source>Starting Person (Select one)</source>
        <translation>Persona inicial</translation>
    </message>
    <message>
        <source>Number of Generations shown</source>
        <translation>Generaciones mostradas</translation>
    </message>
    <message>
        <source>Information to show</source>
        <translation>Datos mostrados</translation>
    </message>
    <message>
        <source>Graph Object Distance</source>
        <translation>Distancias en el grafo</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>Tipo de grafo</translation>
    </message>
    <message>
        <source>Ancestor (Half-turned)</source>
        <translation>Antepasados (medio giro)</translation>
    </message>
    <message>
        <source>Ancestor</source>
        <translation>Antepasados</translation>
    </message>
    <message>
        <source>Descendent</source>
        <translation>Descendientes</translation>
    </message>
    <message>
        <source>All in One (Bloodline)</source>
        <translation>Todo en uno (linaje)</translation>
    </message>
    <message>
        <source>Each person once</source>
        <translation>Cada uno una vez</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Child Connected to Pedigree</source>
        <translation>Hijo unido a la línea</translation>
    </message>
    <message>
        <source>Maternal</source>
        <translation>Materna</translation>
    </message>
    <message>
        <source>Paternal</source>
        <translation>Paterna</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Death Date</source>
        <translation>Fecha de defunción</translation>
    </message>
    <message>
        <source>Person See Thru</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>No </source>
        <translation>No </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Graph Background</source>
        <translation>Fondo del grafo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Children (X)</source>
        <translation>Hijos (X)</translation>
    </message>
    <message>
        <source>Generations (Y)</source>
        <translation>Generaciones (Y)</translation>
    </message>
    <message>
        <source>Marriages (Z)</source>
        <translation>Matrimonios (Z)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Opciones del grafo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Open it all the same?</source>
        <translation>¿Abrirlo de todos modos?</translation>
    </message>
    <message>
        <source>The graph stops where the loop closes.</source>
        <translation>El grafo se detiene donde se cierra el bucle.</translation>
    </message>
    <message>
        <source>The graph has more than %1 persons; it shows the first %1 placed.</source>
        <translation>El grafo tiene más de %1 personas; muestra las %1 primeras colocadas.</translation>
    </message>
    <message>
        <source>Velkaro Help</source>
        <translation>Ayuda de Velkaro</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>First or last name, or number</source>
        <translation>Nombre, apellido o número</translation>
    </message>
    <message>
        <source>%1 of %2 persons</source>
        <translation>%1 de %2 personas</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>F Spouse</source>
        <translation>F cónyuge</translation>
    </message>
    <message>
        <source>F Child</source>
        <translation>F hijo</translation>
    </message>
    <message>
        <source>Velkaro Prerequesite</source>
        <translation>Requisito de Velkaro</translation>
    </message>
    <message>
        <source>The OpenGL graphics drivers found on this computer are not sufficient to run the Velkaro 3D graph.  It needs OpenGL 3.3; you will need to install current graphics drivers (Mesa, or your graphics card maker&apos;s) for Linux.</source>
        <translation>Los controladores gráficos OpenGL de este ordenador no bastan para el grafo 3D de Velkaro.  Necesita OpenGL 3.3; tendrá que instalar controladores gráficos actuales (Mesa, o los del fabricante de su tarjeta gráfica) para Linux.</translation>
    </message>
    <message>
        <source>Press the upgrade button now to read how to get the most current graphics drivers.</source>
        <translation>Pulse ahora el botón de actualizar para leer cómo conseguir los controladores gráficos más recientes.</translation>
    </message>
    <message>
        <source>Upgrade Drivers</source>
        <translation>Actualizar controladores</translation>
    </message>
    <message>
        <source>Relationship</source>
        <translation>Parentesco</translation>
    </message>
    <message>
        <source>How is %1 related to (&amp;name or number):</source>
        <translation>¿Qué parentesco tiene %1 con (&amp;nombre o número)?</translation>
    </message>
    <message>
        <source>Other person</source>
        <translation>Otra persona</translation>
    </message>
    <message>
        <source>Show in &amp;3D</source>
        <translation>Mostrar en &amp;3D</translation>
    </message>
    <message>
        <source>Nobody found.</source>
        <translation>No se ha encontrado a nadie.</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>&amp;Genie </source>
        <translation>&amp;Genio </translation>
    </message>
    <message>
        <source>S&amp;tats</source>
        <translation>Es&amp;tadísticas</translation>
    </message>
    <message>
        <source>&amp;Camera</source>
        <translation>&amp;Cámara</translation>
    </message>
    <message>
        <source>&amp;Original Position	Ctrl+1</source>
        <translation>Posición &amp;original	Ctrl+1</translation>
    </message>
    <message>
        <source>&amp;Top View	Ctrl+2</source>
        <translation>Vista &amp;superior	Ctrl+2</translation>
    </message>
    <message>
        <source>&amp;Side View	Ctrl+3</source>
        <translation>Vista &amp;lateral	Ctrl+3</translation>
    </message>
    <message>
        <source>&amp;Front View	Ctrl+4</source>
        <translation>Vista &amp;frontal	Ctrl+4</translation>
    </message>
    <message>
        <source>Fit to &amp;Window	Ctrl+0</source>
        <translation>&amp;Ajustar a la ventana	Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Índice</translation>
    </message>
    <message>
        <source>E-mail Support</source>
        <translation>Escribir al soporte</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About Velkaro...</source>
        <translation>Acerca &amp;de Velkaro...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Export Image...	Ctrl+E</source>
        <translation>&amp;Exportar imagen...	Ctrl+E</translation>
    </message>
    <message>
        <source>Open Evaluation Data</source>
        <translation>Abrir los datos de ejemplo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Find Person...	Ctrl+F</source>
        <translation>&amp;Buscar persona...	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Relationship...	Ctrl+R</source>
        <translation>&amp;Parentesco...	Ctrl+R</translation>
    </message>
    <message>
        <source>Show in Person &amp;List	Ctrl+L</source>
        <translation>Mostrar en la &amp;lista de personas	Ctrl+L</translation>
    </message>
    <message>
        <source>Filtered Tree &amp;View</source>
        <translation>&amp;Vista filtrada del árbol</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Organizar iconos</translation>
    </message>
    <message>
        <source>&amp;About Velkaro</source>
        <translation>Acerca &amp;de Velkaro</translation>
    </message>
    <message>
        <source>New (Ctrl+N)</source>
        <translation>Nuevo (Ctrl+N)</translation>
    </message>
    <message>
        <source>Open (Ctrl+O)</source>
        <translation>Abrir (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Guardar (Ctrl+S)</translation>
    </message>
    <message>
        <source>Cut (Ctrl+X)</source>
        <translation>Cortar (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Copiar (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Pegar (Ctrl+V)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Move left (Left)</source>
        <translation>Mover a la izquierda (Izquierda)</translation>
    </message>
    <message>
        <source>Move up (Up)</source>
        <translation>Mover hacia arriba (Arriba)</translation>
    </message>
    <message>
        <source>Move right (Right)</source>
        <translation>Mover a la derecha (Derecha)</translation>
    </message>
    <message>
        <source>Move down (Down)</source>
        <translation>Mover hacia abajo (Abajo)</translation>
    </message>
    <message>
        <source>Rotate right (Page Down)</source>
        <translation>Girar a la derecha (Av Pág)</translation>
    </message>
    <message>
        <source>Rotate left (End)</source>
        <translation>Girar a la izquierda (Fin)</translation>
    </message>
    <message>
        <source>Rotate down (Home)</source>
        <translation>Girar hacia abajo (Inicio)</translation>
    </message>
    <message>
        <source>Rotate up (Page Up)</source>
        <translation>Girar hacia arriba (Re Pág)</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Acercar (+)</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Alejar (-)</translation>
    </message>
    <message>
        <source>Original position (Ctrl+1)</source>
        <translation>Posición original (Ctrl+1)</translation>
    </message>
    <message>
        <source>Top view (Ctrl+2)</source>
        <translation>Vista superior (Ctrl+2)</translation>
    </message>
    <message>
        <source>Side view (Ctrl+3)</source>
        <translation>Vista lateral (Ctrl+3)</translation>
    </message>
    <message>
        <source>Front view (Ctrl+4)</source>
        <translation>Vista frontal (Ctrl+4)</translation>
    </message>
    <message>
        <source>Fit to window (Ctrl+0)</source>
        <translation>Ajustar a la ventana (Ctrl+0)</translation>
    </message>
    <message>
        <source>Display the Help Contents</source>
        <translation>Mostrar el contenido de la ayuda</translation>
    </message>
    <message>
        <source>Move graph right</source>
        <translation>Mover el grafo a la derecha</translation>
    </message>
    <message>
        <source>Move graph left</source>
        <translation>Mover el grafo a la izquierda</translation>
    </message>
    <message>
        <source>Move graph up</source>
        <translation>Mover el grafo hacia arriba</translation>
    </message>
    <message>
        <source>Move graph down</source>
        <translation>Mover el grafo hacia abajo</translation>
    </message>
    <message>
        <source>Rotate graph right</source>
        <translation>Girar el grafo a la derecha</translation>
    </message>
    <message>
        <source>Rotate graph left</source>
        <translation>Girar el grafo a la izquierda</translation>
    </message>
    <message>
        <source>Rotate graph down</source>
        <translation>Girar el grafo hacia abajo</translation>
    </message>
    <message>
        <source>Rotate graph up</source>
        <translation>Girar el grafo hacia arriba</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Show 3D stats</source>
        <translation>Mostrar las estadísticas 3D</translation>
    </message>
    <message>
        <source>Original Position</source>
        <translation>Posición original</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <source>Side View</source>
        <translation>Vista lateral</translation>
    </message>
    <message>
        <source>Turn the Genie on or off</source>
        <translation>Activar o desactivar el Genio</translation>
    </message>
    <message>
        <source>Send an Email to Technical Support</source>
        <translation>Enviar un correo al soporte técnico</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>Show the whole graph in the window, as the camera looks now</source>
        <translation>Mostrar todo el grafo en la ventana, desde donde mira ahora la cámara</translation>
    </message>
    <message>
        <source>Select the selected card&apos;s person in the person list</source>
        <translation>Seleccionar en la lista de personas a la persona de la tarjeta seleccionada</translation>
    </message>
    <message>
        <source>Save what the window shows as a PNG picture</source>
        <translation>Guardar lo que muestra la ventana como imagen PNG</translation>
    </message>
    <message>
        <source>Show how the selected person is related to another</source>
        <translation>Mostrar el parentesco de la persona seleccionada con otra</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Crear un documento nuevo</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Abrir un documento existente</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Cerrar el documento activo</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Guardar el documento activo</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Guardar el documento activo con otro nombre</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Salir de la aplicación; pregunta si guardar los documentos</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Mostrar u ocultar la barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostrar u ocultar la barra de estado</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Organizar las ventanas superpuestas</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Organizar las ventanas en mosaico, sin superponerse</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Organizar los iconos en la parte inferior de la ventana</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostrar la información del programa, el número de versión y el copyright</translation>
    </message>
    <message>
        <source>Display the Help Index</source>
        <translation>Mostrar el índice de la ayuda</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Cortar la selección y ponerla en el portapapeles</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copiar la selección y ponerla en el portapapeles</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Insertar el contenido del portapapeles</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimir el documento activo</translation>
    </message>
    <message>
        <source>Import a GEDCOM file</source>
        <translation>Importar un archivo GEDCOM</translation>
    </message>
    <message>
        <source>Open a list of the persons in the current graph</source>
        <translation>Abrir una lista de las personas del grafo actual</translation>
    </message>
    <message>
        <source>Find a person by name or number</source>
        <translation>Buscar una persona por nombre o número</translation>
    </message>
    <message>
        <source>File types not registered: %1</source>
        <translation>Tipos de archivo no registrados: %1</translation>
    </message>
    <message>
        <source>%1 is a GEDCOM file. Import it?</source>
        <translation>%1 es un archivo GEDCOM. ¿Importarlo?</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2</source>
        <translation>No se puede importar «%1»: %2</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importando %1</translation>
    </message>
    <message>
        <source>Not everything in %1 could be kept:</source>
        <translation>No se pudo conservar todo lo que hay en %1:</translation>
    </message>
    <message>
        <source>Read Evaluation Data</source>
        <translation>Leer los datos de ejemplo</translation>
    </message>
    <message>
        <source>Import GEDCOM File</source>
        <translation>Importar archivo GEDCOM</translation>
    </message>
    <message>
        <source>GEDCOM Files</source>
        <translation>Archivos GEDCOM</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Failed to initialize the demo helper.  Is a graphical desktop session running?</source>
        <translation>No se pudo iniciar el ayudante de la demostración.  ¿Hay una sesión de escritorio gráfico abierta?</translation>
    </message>
    <message>
        <source>the demo helper could not be started</source>
        <translation>no se pudo iniciar el ayudante de la demostración</translation>
    </message>
    <message>
        <source>Failed to get the genie character.</source>
        <translation>No se encontró el personaje del Genio.</translation>
    </message>
    <message>
        <source>Velkaro&apos;s data folder was not found</source>
        <translation>no se encontró la carpeta de datos de Velkaro</translation>
    </message>
    <message>
        <source>Failed to load genie character</source>
        <translation>No se pudo cargar el personaje del Genio</translation>
    </message>
    <message>
        <source>Failed to load character interface</source>
        <translation>No se pudo cargar la interfaz del personaje</translation>
    </message>
    <message>
        <source>the loaded character was not found</source>
        <translation>no se encontró el personaje cargado</translation>
    </message>
    <message>
        <source>Failed to set language</source>
        <translation>No se pudo fijar el idioma</translation>
    </message>
    <message>
        <source>the character cannot speak US English</source>
        <translation>el personaje no sabe hablar inglés de EE. UU.</translation>
    </message>
    <message>
        <source>Failed to speak</source>
        <translation>No se pudo hablar</translation>
    </message>
    <message>
        <source>Failed to gesture left</source>
        <translation>No se pudo hacer el gesto a la izquierda</translation>
    </message>
    <message>
        <source>Failed to show the character</source>
        <translation>No se pudo mostrar el personaje</translation>
    </message>
    <message>
        <source>Hello, Welcome to the Velkaro Demo. This presentation will show you how to read the Tellwyn family tree, choose graph options and then move the graph.</source>
        <translation>Hola, bienvenido a la demostración de Velkaro. Esta presentación le enseñará a leer el árbol de la familia Tellwyn, elegir las opciones del grafo y luego mover el grafo.</translation>
    </message>
    <message>
        <source>Failed to gesture right</source>
        <translation>No se pudo hacer el gesto a la derecha</translation>
    </message>
    <message>
        <source>Now, use the File. Open Evaluation Data, command to open the Tellwyn family tree.</source>
        <translation>Ahora use la orden Archivo, Abrir los datos de ejemplo, para abrir el árbol de la familia Tellwyn.</translation>
    </message>
    <message>
        <source>Very good.  You should now see a list of family members from the Tellwyns.</source>
        <translation>Muy bien.  Ahora debería ver una lista de los miembros de la familia Tellwyn.</translation>
    </message>
    <message>
        <source>Now, double click on Corvel, he should be number 17 in the list.  Corvel will then be the starting person for the graph.</source>
        <translation>Ahora haga doble clic en Corvel; debería ser el número 17 de la lista.  Corvel será entonces la persona inicial del grafo.</translation>
    </message>
    <message>
        <source>This is the graph options screen.  It will let you select what type of graph options you want to display.</source>
        <translation>Esta es la pantalla de opciones del grafo.  En ella elige qué tipo de grafo quiere ver.</translation>
    </message>
    <message>
        <source>Choose a graph type of All-in-One and click on the OK button.</source>
        <translation>Elija el tipo de grafo Todo en uno y haga clic en el botón Aceptar.</translation>
    </message>
    <message>
        <source>This is the 3D graph of Corvel&apos;s immediate family.  There are many ways you can move the graph.</source>
        <translation>Este es el grafo 3D de la familia cercana de Corvel.  Puede mover el grafo de muchas maneras.</translation>
    </message>
    <message>
        <source>Use your mouse to choose a movement button.  This will cause the graph to move.  If you want to create another graph, just close this window and choose new graph options from the screen.</source>
        <translation>Elija un botón de movimiento con el ratón.  El grafo se moverá.  Si quiere crear otro grafo, cierre esta ventana y elija nuevas opciones en la pantalla de opciones.</translation>
    </message>
    <message>
        <source>Velkaro Demo upgrade instructions</source>
        <translation>Instrucciones para la demostración de Velkaro</translation>
    </message>
    <message>
        <source>The demo help is not a requirement for the Velkaro program.  However, the demo helper&apos;s character could not be started on this computer.</source>
        <translation>La ayuda de la demostración no es necesaria para el programa Velkaro.  Sin embargo, no se pudo iniciar el personaje del ayudante en este ordenador.</translation>
    </message>
    <message>
        <source>If you want to run the demo, you will need the helper&apos;s character file, and a speech engine to hear the helper as well as read its words.  They come with the Velkaro program and with Debian&apos;s packages:</source>
        <translation>Para ver la demostración necesita el archivo del personaje del ayudante y un motor de voz para oírlo además de leer sus palabras.  Vienen con el programa Velkaro y con los paquetes de Debian:</translation>
    </message>
    <message>
        <source>• the character file &quot;Genie.character&quot;, in Velkaro&apos;s data folder
• Qt&apos;s speech support, the package libqt6texttospeech6
• a speech engine, the package qt6-speech-flite-plugin</source>
        <translation>• el archivo del personaje «Genie.character», en la carpeta de datos de Velkaro
• la voz de Qt, el paquete libqt6texttospeech6
• un motor de voz, el paquete qt6-speech-flite-plugin</translation>
    </message>
    <message>
        <source>After it is installed, use the View, Genie command in Velkaro to see the Genie when a screen starts.  Restart the Velkaro program to get the best results.</source>
        <translation>Una vez instalado, use la orden Ver, Genio de Velkaro para ver al Genio al abrirse una pantalla.  Reinicie Velkaro para obtener el mejor resultado.</translation>
    </message>
    <message>
        <source>Press the Upgrade button to read how to install the demo helper.</source>
        <translation>Pulse Actualizar el Genio para leer cómo instalar el ayudante de la demostración.</translation>
    </message>
    <message>
        <source>What went wrong: %1.</source>
        <translation>Qué falló: %1.</translation>
    </message>
    <message>
        <source>Upgrade Genie</source>
        <translation>Actualizar el Genio</translation>
    </message>
    <message>
        <source>Run Velkaro without Genie</source>
        <translation>Ejecutar Velkaro sin el Genio</translation>
    </message>
    <message>
        <source>Language: English. The help is in English.</source>
        <translation>Idioma: español. La ayuda está en inglés.</translation>
    </message>
    <message>
        <source>The graph places %1 persons and would need about %2 of memory, more than the %3 a graph may take: fewer generations above or below make it smaller</source>
        <translation>El grafo coloca %1 personas y necesitaría unos %2 de memoria, más que los %3 que puede ocupar un grafo: menos generaciones arriba o abajo lo hacen más pequeño</translation>
    </message>
    <message>
        <source>This graph shows %1 persons %2 times. Show each person once?</source>
        <translation>Este grafo muestra %1 personas %2 veces. ¿Mostrar cada persona una sola vez?</translation>
    </message>
    <message>
        <source>the family file has a loop: %1 (%2) is their own ancestor</source>
        <translation>el archivo familiar tiene un bucle: %1 (%2) es su propio antepasado</translation>
    </message>
    <message>
        <source>1 person</source>
        <translation>1 persona</translation>
    </message>
    <message>
        <source>%1 persons</source>
        <translation>%1 personas</translation>
    </message>
    <message>
        <source>1 line skipped</source>
        <translation>1 línea omitida</translation>
    </message>
    <message>
        <source>%1 lines skipped</source>
        <translation>%1 líneas omitidas</translation>
    </message>
    <message>
        <source>not declared</source>
        <translation>no declarado</translation>
    </message>
    <message>
        <source>Imported %1 (character set %2%3; %4)</source>
        <translation>Importadas %1 (juego de caracteres %2%3; %4)</translation>
    </message>
    <message>
        <source>, converted to UTF-8</source>
        <translation>, convertido a UTF-8</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Living</source>
        <translation>Vivo</translation>
    </message>
    <message>
        <source>Publish as Web Page</source>
        <translation>Publicar como página web</translation>
    </message>
    <message>
        <source>Web Pages</source>
        <translation>Páginas web</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>&amp;Publicar</translation>
    </message>
    <message>
        <source>The web page could not be published.

%1.</source>
        <translation>No se pudo publicar la página web.

%1.</translation>
    </message>
    <message>
        <source>Packing the graph into a web page...</source>
        <translation>Se empaqueta el grafo en una página web...</translation>
    </message>
    <message>
        <source>&amp;Hide living persons</source>
        <translation>&amp;Ocultar a las personas vivas</translation>
    </message>
    <message>
        <source>One web page that shows this graph in 3D in any current browser, from a disk or a web site, with nothing to install. It starts where the window looks now.</source>
        <translation>Una página web que muestra este grafo en 3D en cualquier navegador actual, desde un disco o un sitio web, sin instalar nada. Empieza donde mira ahora la ventana.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Publish...</source>
        <translation>&amp;Publicar...</translation>
    </message>
    <message>
        <source>Publish as &amp;Web Page...</source>
        <translation>Publicar como página &amp;web...</translation>
    </message>
    <message>
        <source>Save the graph as one web page that any browser shows in 3D</source>
        <translation>Guardar el grafo como una página web que cualquier navegador muestra en 3D</translation>
    </message>
    <message>
        <source>Drawing the first picture of %L1 cards...</source>
        <translation>Dibujando la primera imagen de las %L1 tarjetas...</translation>
    </message>
    <message>
        <source>Published %L1 cards as a web page of %L2 KB to %3: %L4 persons on the page, %L5 of them shown as Living</source>
        <translation>%L1 tarjetas publicadas como página web de %L2 KB en %3: %L4 personas en la página, %L5 de ellas mostradas como «Living»</translation>
    </message>
    <message>
        <source>Only persons the family file proves dead show with their names and dates: a death, burial or cremation recorded, or a birth of theirs or of a close relative&apos;s long enough ago. Everyone else, a person of whom nothing is known too, shows as &quot;Living&quot; with no dates; the page holds nothing more of them.</source>
        <translation>Solo las personas cuya muerte prueba el archivo de familia aparecen con sus nombres y fechas: consta una defunción, un entierro o una cremación, o su nacimiento o el de un pariente cercano fue hace bastante tiempo. Todas las demás, también una persona de la que no se sabe nada, aparecen como «Living» sin fechas; la página no guarda nada más de ellas.</translation>
    </message>
    <message>
        <source>%L1 persons on the page, %L2 of them shown as Living</source>
        <translation>%L1 personas en la página, %L2 de ellas mostradas como «Living»</translation>
    </message>
    <message>
        <source>For a picture to share: persons the family file does not prove dead show as &quot;Living&quot; with no dates, as on a published web page.</source>
        <translation>Para una imagen que compartir: las personas cuya muerte no prueba el archivo de familia aparecen como «Living» sin fechas, como en una página web publicada.</translation>
    </message>
    <message>
        <source>Cannot import: %1</source>
        <translation>No se puede importar: %1</translation>
    </message>
    <message>
        <source>These two are not related: there is no path between them to show.</source>
        <translation>Estos dos no están emparentados: no hay ningún camino entre ellos que mostrar.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>una imagen PNG</translation>
    </message>
    <message>
        <source>a JPEG picture</source>
        <translation>una imagen JPEG</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>una imagen GIF</translation>
    </message>
    <message>
        <source>a BMP picture</source>
        <translation>una imagen BMP</translation>
    </message>
    <message>
        <source>a TIFF picture</source>
        <translation>una imagen TIFF</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>una imagen WebP</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>un documento PDF</translation>
    </message>
    <message>
        <source>a ZIP archive (GEDZIP archives are not read yet)</source>
        <translation>un archivo ZIP (los archivos GEDZIP aún no se leen)</translation>
    </message>
    <message>
        <source>an empty ZIP archive</source>
        <translation>un archivo ZIP vacío</translation>
    </message>
    <message>
        <source>a gzip-packed file</source>
        <translation>un archivo comprimido con gzip</translation>
    </message>
    <message>
        <source>an SQLite database</source>
        <translation>una base de datos SQLite</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programa</translation>
    </message>
    <message>
        <source>a GEDCOM file</source>
        <translation>un archivo GEDCOM</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>un archivo de texto</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it looks like %1</source>
        <translation>parece %1</translation>
    </message>
    <message>
        <source>cannot open &quot;%1&quot;: %2</source>
        <translation>no se puede abrir «%1»: %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>no se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: it is a folder</source>
        <translation>no se puede leer «%1»: es una carpeta</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: it is not a regular file</source>
        <translation>no se puede leer «%1»: no es un archivo normal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a readable Velkaro document: %2</source>
        <translation>«%1» no es un documento de Velkaro legible: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no persons: the GEDCOM file has no individual records</source>
        <translation>«%1» no contiene personas: el archivo GEDCOM no tiene registros de individuos</translation>
    </message>
    <message>
        <source>no individual records in &quot;%1&quot;: is it a GEDCOM file?</source>
        <translation>no hay registros de individuos en «%1»: ¿es un archivo GEDCOM?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GEDCOM file (%2): it holds no individual records</source>
        <translation>«%1» no es un archivo GEDCOM (%2): no contiene registros de individuos</translation>
    </message>
    <message>
        <source>not enough memory to open &quot;%1&quot;</source>
        <translation>no hay memoria suficiente para abrir «%1»</translation>
    </message>
    <message>
        <source>not enough memory to import &quot;%1&quot;</source>
        <translation>no hay memoria suficiente para importar «%1»</translation>
    </message>
    <message>
        <source>the import was cancelled</source>
        <translation>la importación se canceló</translation>
    </message>
    <message>
        <source>Readable dates</source>
        <translation>Fechas legibles</translation>
    </message>
    <message>
        <source>Velkaro family</source>
        <translation>Familia de Velkaro</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2 marriages; only the first %3 are kept</source>
        <translation>%1: %2 matrimonios; solo se conservan los %3 primeros</translation>
    </message>
    <message>
        <source>1 more person has more than five marriages; the later ones are not kept</source>
        <translation>1 persona más tiene más de cinco matrimonios; los posteriores no se conservan</translation>
    </message>
    <message>
        <source>%1 more persons have more than five marriages; the later ones are not kept</source>
        <translation>%1 personas más tienen más de cinco matrimonios; los posteriores no se conservan</translation>
    </message>
    <message>
        <source>%1 is a child in more than one family; only the last is kept</source>
        <translation>%1 es hijo en más de una familia; solo se conserva la última</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 más</translation>
    </message>
    <message>
        <source>%1 persons are a child in more than one family, and only the last of each is kept: %2</source>
        <translation>%1 personas son hijos en más de una familia, y solo se conserva la última de cada una: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Velkaro document (%2)</source>
        <translation>«%1» no es un documento de Velkaro (%2)</translation>
    </message>
    <message>
        <source>the persons alone: %1</source>
        <translation>solo las personas: %1</translation>
    </message>
    <message>
        <source>The persons are saved, but not their facts: %1</source>
        <translation>Las personas están guardadas, pero no sus hechos: %1</translation>
    </message>
    <message>
        <source>the facts could not be kept: %1</source>
        <translation>no se pudieron conservar los hechos: %1</translation>
    </message>
    <message>
        <source>kept the facts of %L1 persons in %2 s</source>
        <translation>hechos de %L1 personas conservados en %2 s</translation>
    </message>
    <message>
        <source>; %L1 links only the family records state were added</source>
        <translation>; se añadieron %L1 vínculos que solo dan los registros de familia</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <source>Christening</source>
        <translation>Bautizo</translation>
    </message>
    <message>
        <source>Baptism</source>
        <translation>Bautismo</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Defunción</translation>
    </message>
    <message>
        <source>Burial</source>
        <translation>Entierro</translation>
    </message>
    <message>
        <source>Cremation</source>
        <translation>Cremación</translation>
    </message>
    <message>
        <source>Adoption</source>
        <translation>Adopción</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Naturalisation</source>
        <translation>Naturalización</translation>
    </message>
    <message>
        <source>Emigration</source>
        <translation>Emigración</translation>
    </message>
    <message>
        <source>Immigration</source>
        <translation>Inmigración</translation>
    </message>
    <message>
        <source>Census</source>
        <translation>Censo</translation>
    </message>
    <message>
        <source>Probate</source>
        <translation>Legalización del testamento</translation>
    </message>
    <message>
        <source>Will</source>
        <translation>Testamento</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Graduación</translation>
    </message>
    <message>
        <source>Retirement</source>
        <translation>Jubilación</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Occupation</source>
        <translation>Ocupación</translation>
    </message>
    <message>
        <source>Residence</source>
        <translation>Residencia</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Estudios</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religión</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nacionalidad</translation>
    </message>
    <message>
        <source>Marriage</source>
        <translation>Matrimonio</translation>
    </message>
    <message>
        <source>Divorce</source>
        <translation>Divorcio</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Annulment</source>
        <translation>Anulación</translation>
    </message>
    <message>
        <source>adopted</source>
        <translation>adoptado</translation>
    </message>
    <message>
        <source>step</source>
        <translation>político</translation>
    </message>
    <message>
        <source>foster</source>
        <translation>de acogida</translation>
    </message>
    <message>
        <source>sealing</source>
        <translation>sellamiento</translation>
    </message>
    <message>
        <source>birth</source>
        <translation>biológico</translation>
    </message>
    <message>
        <source>aged %1</source>
        <translation>a los %1 años</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Choose a person in the list, the form or a 3D window.</source>
        <translation>Elija una persona en la lista, el formulario o una ventana 3D.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>The file&apos;s facts are not known yet.</source>
        <translation>Los hechos del archivo aún no se conocen.</translation>
    </message>
    <message>
        <source>Also named %1</source>
        <translation>También llamado %1</translation>
    </message>
    <message>
        <source>A family</source>
        <translation>Una familia</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Con %1</translation>
    </message>
    <message>
        <source>Children: %1</source>
        <translation>Hijos: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Adopted by %1</source>
        <translation>Adoptado por %1</translation>
    </message>
    <message>
        <source>Child of %1</source>
        <translation>Hijo de %1</translation>
    </message>
    <message>
        <source>Child of %1 (%2)</source>
        <translation>Hijo de %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Person	Ctrl+I</source>
        <translation>&amp;Persona	Ctrl+I</translation>
    </message>
    <message>
        <source>Show or hide what the file tells of the person chosen</source>
        <translation>Muestra u oculta lo que el archivo dice de la persona elegida</translation>
    </message>
    <message>
        <source>sources: %1</source>
        <translation>fuentes: %1</translation>
    </message>
    <message>
        <source>Marriage banns</source>
        <translation>Amonestaciones</translation>
    </message>
    <message>
        <source>Marriage contract</source>
        <translation>Capitulaciones matrimoniales</translation>
    </message>
    <message>
        <source>Marriage licence</source>
        <translation>Licencia matrimonial</translation>
    </message>
    <message>
        <source>Marriage settlement</source>
        <translation>Acuerdo matrimonial</translation>
    </message>
    <message>
        <source>keeping the facts: %1%</source>
        <translation>guardando los hechos: %1 %</translation>
    </message>
    <message>
        <source>Portraits</source>
        <translation>Retratos</translation>
    </message>
    <message>
        <source>Photos that could not be shown: %L1 (a placeholder stands in); the last: %2</source>
        <translation>Fotos que no se pudieron mostrar: %L1 (las sustituye un marcador); la última: %2</translation>
    </message>
    <message>
        <source>; %L1 portraits (%L2 KB)</source>
        <translation>; %L1 retratos (%L2 KB)</translation>
    </message>
    <message>
        <source>P&amp;ortraits and facts of the persons shown by name</source>
        <translation>Retratos y hechos de las pers&amp;onas mostradas por su nombre</translation>
    </message>
    <message>
        <source>Each card shows its person&apos;s main photo (96 pixels), and a click on it shows their facts beside the graph: only for the persons the page names, never for those it shows as &quot;Living&quot;.</source>
        <translation>Cada tarjeta muestra la foto principal de su persona (96 píxeles), y un clic en ella muestra sus hechos junto al grafo: solo para las personas que la página nombra, nunca para las que muestra como «Living».</translation>
    </message>
    <message>
        <source>No person of this graph has a birth year: it is laid out by generations.</source>
        <translation>Ninguna persona de este grafo tiene año de nacimiento: se dispone por generaciones.</translation>
    </message>
    <message>
        <source>Years along the height</source>
        <translation>Años a lo alto</translation>
    </message>
    <message>
        <source>Year at the pointer: %1</source>
        <translation>Año en el puntero: %1</translation>
    </message>
    <message>
        <source>Name or &amp;number of a person in this graph, or a year:</source>
        <translation>Nombre o &amp;número de una persona de este gráfico, o un año:</translation>
    </message>
    <message>
        <source>The year %1</source>
        <translation>El año %1</translation>
    </message>
    <message>
        <source>Lifespans</source>
        <translation>Duración de las vidas</translation>
    </message>
</context>
</TS>
