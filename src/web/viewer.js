// The published page's viewer: unpacks the family, hands it to the WebAssembly viewer (the
// desktop's layout, scene arithmetic, camera and kinship code) and draws what it places with
// WebGL 2: cards with their labels, relationship lines, outlines, as the 3D window draws them.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const canvas = $('graph');
  const statusLine = $('status');

  // How a card looks (its size, the label's rows and colours, when it shows in full) comes
  // from the program's module, as the 3D window draws it: takeLook reads it before anything
  // is drawn, and the viewer keeps no such values of its own.
  let LOOK = null;
  let LABEL_WIDTH = 0;
  let LABEL_HEIGHT = 0;
  let NARROWEST_LINE = 1;
  let LABEL_FONT = '';
  function takeLook(module) {
    LOOK = JSON.parse(module.UTF8ToString(module._velkaro_card_look()));
    LABEL_WIDTH = LOOK.labelWidth;
    LABEL_HEIGHT = LOOK.labelHeight;
    NARROWEST_LINE = LOOK.narrowestLine;
    LABEL_FONT = LOOK.fontPixels + 'px Arial, "Liberation Sans", Helvetica, sans-serif';
  }
  // "rgb(50,50,255)", and as a shader's vec3.
  const css = (c) => 'rgb(' + c.join(',') + ')';
  const vec3 = (c) => 'vec3(' + c.map((v) => (v / 255).toFixed(6)).join(', ') + ')';
  const float = (v) => Number(v).toFixed(6);
  // At most this many labels are drawn in full at a time (those nearest the camera); the
  // others show their cells' colours, which is all that shows from afar.
  const MOST_FULL_LABELS = 512;
  // CameraMotion's order.
  const MOTIONS = {
    PageUp: 0, Home: 1, End: 2, PageDown: 3,
    ArrowLeft: 4, ArrowUp: 5, ArrowRight: 6, ArrowDown: 7,
    '+': 8, '=': 8, '-': 9,
  };
  const PRESETS = { home: 10, side: 11, top: 12, front: 13 };

  // ---- Words -----------------------------------------------------------------------------------

  // The page's own words in the reader's language: the first of the browser's languages the
  // page speaks, else English (the words as the page is written). Names are data, not words.
  const WORDS = {
    de: {
      'The family as a 3D graph': 'Die Familie als 3D-Graph',
      'Graph': 'Graph',
      'Find a person': 'Person suchen',
      'Home': 'Start', 'Top': 'Oben', 'Side': 'Seite', 'Front': 'Vorne', 'Fit': 'Alles',
      'Home view (1)': 'Startansicht (1)',
      'Top view (2)': 'Ansicht von oben (2)',
      'Side view (3)': 'Seitenansicht (3)',
      'Front view (4)': 'Vorderansicht (4)',
      'Fit the whole graph in the window (0)': 'Den ganzen Graphen ins Fenster einpassen (0)',
      'How are these two related?': 'Wie sind diese beiden verwandt?',
      'Click two persons, then ask': 'Zwei Personen anklicken, dann fragen',
      'Keys and mouse': 'Tasten und Maus',
      'Close the answer': 'Antwort schließen',
      'Close the keys': 'Tastenübersicht schließen',
      'Close the facts': 'Fakten schließen',
      'Arrow keys': 'Pfeiltasten',
      'Page Up, Page Down, Home, End': 'Bild auf, Bild ab, Pos1, Ende',
      '+ and \u2212': '+ und \u2212',
      'Drag': 'Ziehen',
      'Wheel, pinch': 'Mausrad, Zwei-Finger-Zoom',
      'Click': 'Klick',
      'Double click': 'Doppelklick',
      'Escape': 'Esc',
      'move the camera': 'die Kamera bewegen',
      'turn the graph': 'den Graphen drehen',
      'zoom in and out': 'heran- und wegzoomen',
      'home, top, side and front view': 'Start-, Drauf-, Seiten- und Vorderansicht',
      'fit the whole graph in the window': 'den ganzen Graphen ins Fenster einpassen',
      'turn the camera': 'die Kamera schwenken',
      'zoom towards the pointer': 'zum Zeiger hin zoomen',
      'select a person (two for how they are related)':
        'eine Person auswählen (zwei für ihre Verwandtschaft)',
      'fly to the person': 'zur Person fliegen',
      'show or hide these keys': 'diese Tasten zeigen oder ausblenden',
      'clear the selection and close this box': 'die Auswahl aufheben und dieses Feld schließen',
      'Relationships are told from the persons and families this page holds.':
        'Verwandtschaften ergeben sich aus den Personen und Familien, die diese Seite enthält.',
      'Picked %1 and %2.': 'Gewählt: %1 und %2.',
      'Picked %1. Click a second person.': 'Gewählt: %1. Eine zweite Person anklicken.',
      'Nobody of this graph': 'Niemand in diesem Graphen',
      '%1 of %2 shown: type more of the name to find the others.':
        '%1 von %2 gezeigt: mehr vom Namen eingeben, um die anderen zu finden.',
      '%1 cards. Press ? for the keys.': '%1 Karten. ? zeigt die Tasten.',
      'Note: %1': 'Hinweis: %1',
      'Starting the viewer...': 'Die Anzeige startet...',
      'Unpacking the family...': 'Die Familie wird entpackt...',
      'Reading the graph...': 'Der Graph wird gelesen...',
      'This page shows the family as a 3D graph, which needs WebGL 2. This browser does not offer it, or has it turned off. A current Firefox, Chrome, Edge or Safari shows it.':
        'Diese Seite zeigt die Familie als 3D-Graphen, wofür sie WebGL 2 braucht. Dieser Browser bietet es nicht an oder hat es ausgeschaltet. Ein aktueller Firefox, Chrome, Edge oder Safari zeigt sie.',
      'This browser is too old to unpack the family this page holds. A current Firefox, Chrome, Edge or Safari shows it.':
        'Dieser Browser ist zu alt, um die Familie dieser Seite zu entpacken. Ein aktueller Firefox, Chrome, Edge oder Safari zeigt sie.',
      'The family in this page cannot be read: %1': 'Die Familie dieser Seite lässt sich nicht lesen: %1',
      'The graphics card stopped drawing this page. Reload it to go on.':
        'Die Grafikkarte zeichnet diese Seite nicht mehr. Laden Sie sie neu, um weiterzumachen.',
      'The graph cannot be shown: %1': 'Der Graph lässt sich nicht zeigen: %1',
      'An unknown person\'s relationships are not known.':
        'Die Verwandtschaften einer unbekannten Person sind nicht bekannt.',
    },
    fr: {
      'The family as a 3D graph': 'La famille en graphe 3D',
      'Graph': 'Graphe',
      'Find a person': 'Chercher une personne',
      'Home': 'Accueil', 'Top': 'Dessus', 'Side': 'Côté', 'Front': 'Face', 'Fit': 'Tout',
      'Home view (1)': 'Vue d\'accueil (1)',
      'Top view (2)': 'Vue de dessus (2)',
      'Side view (3)': 'Vue de côté (3)',
      'Front view (4)': 'Vue de face (4)',
      'Fit the whole graph in the window (0)': 'Faire tenir tout le graphe dans la fenêtre (0)',
      'How are these two related?': 'Quel est le lien entre ces deux personnes\u00a0?',
      'Click two persons, then ask': 'Cliquez sur deux personnes, puis demandez',
      'Keys and mouse': 'Touches et souris',
      'Close the answer': 'Fermer la réponse',
      'Close the keys': 'Fermer les touches',
      'Close the facts': 'Fermer les faits',
      'Arrow keys': 'Flèches',
      'Page Up, Page Down, Home, End': 'Page préc., Page suiv., Origine, Fin',
      '+ and \u2212': '+ et \u2212',
      'Drag': 'Glisser',
      'Wheel, pinch': 'Molette, pincement',
      'Click': 'Clic',
      'Double click': 'Double-clic',
      'Escape': 'Échap',
      'move the camera': 'déplacer la caméra',
      'turn the graph': 'tourner le graphe',
      'zoom in and out': 'zoomer et dézoomer',
      'home, top, side and front view': 'vue d\'accueil, de dessus, de côté et de face',
      'fit the whole graph in the window': 'faire tenir tout le graphe dans la fenêtre',
      'turn the camera': 'tourner la caméra',
      'zoom towards the pointer': 'zoomer vers le pointeur',
      'select a person (two for how they are related)':
        'choisir une personne (deux pour leur lien de parenté)',
      'fly to the person': 'voler jusqu\'à la personne',
      'show or hide these keys': 'afficher ou masquer ces touches',
      'clear the selection and close this box': 'effacer la sélection et fermer cette fenêtre',
      'Relationships are told from the persons and families this page holds.':
        'Les liens de parenté se lisent dans les personnes et les familles que contient cette page.',
      'Picked %1 and %2.': 'Choisis\u00a0: %1 et %2.',
      'Picked %1. Click a second person.': 'Choisi\u00a0: %1. Cliquez sur une deuxième personne.',
      'Nobody of this graph': 'Personne de ce graphe',
      '%1 of %2 shown: type more of the name to find the others.':
        '%1 sur %2 affichés\u00a0: tapez davantage du nom pour trouver les autres.',
      '%1 cards. Press ? for the keys.': '%1 cartes. Appuyez sur ? pour les touches.',
      'Note: %1': 'Remarque\u00a0: %1',
      'Starting the viewer...': 'Démarrage de l\'afficheur...',
      'Unpacking the family...': 'Décompression de la famille...',
      'Reading the graph...': 'Lecture du graphe...',
      'This page shows the family as a 3D graph, which needs WebGL 2. This browser does not offer it, or has it turned off. A current Firefox, Chrome, Edge or Safari shows it.':
        'Cette page montre la famille en graphe 3D, ce qui demande WebGL 2. Ce navigateur ne le propose pas, ou l\'a désactivé. Un Firefox, Chrome, Edge ou Safari récent l\'affiche.',
      'This browser is too old to unpack the family this page holds. A current Firefox, Chrome, Edge or Safari shows it.':
        'Ce navigateur est trop ancien pour décompresser la famille de cette page. Un Firefox, Chrome, Edge ou Safari récent l\'affiche.',
      'The family in this page cannot be read: %1': 'La famille de cette page est illisible\u00a0: %1',
      'The graphics card stopped drawing this page. Reload it to go on.':
        'La carte graphique a cessé de dessiner cette page. Rechargez-la pour continuer.',
      'The graph cannot be shown: %1': 'Le graphe ne peut pas être affiché\u00a0: %1',
      'An unknown person\'s relationships are not known.':
        'Les liens de parenté d\'une personne inconnue ne sont pas connus.',
    },
    es: {
      'The family as a 3D graph': 'La familia como grafo 3D',
      'Graph': 'Grafo',
      'Find a person': 'Buscar una persona',
      'Home': 'Inicio', 'Top': 'Arriba', 'Side': 'Lado', 'Front': 'Frente', 'Fit': 'Todo',
      'Home view (1)': 'Vista inicial (1)',
      'Top view (2)': 'Vista desde arriba (2)',
      'Side view (3)': 'Vista lateral (3)',
      'Front view (4)': 'Vista frontal (4)',
      'Fit the whole graph in the window (0)': 'Encajar todo el grafo en la ventana (0)',
      'How are these two related?': '¿Qué parentesco tienen estos dos?',
      'Click two persons, then ask': 'Haga clic en dos personas y pregunte',
      'Keys and mouse': 'Teclas y ratón',
      'Close the answer': 'Cerrar la respuesta',
      'Close the keys': 'Cerrar las teclas',
      'Close the facts': 'Cerrar los hechos',
      'Arrow keys': 'Flechas',
      'Page Up, Page Down, Home, End': 'RePág, AvPág, Inicio, Fin',
      '+ and \u2212': '+ y \u2212',
      'Drag': 'Arrastrar',
      'Wheel, pinch': 'Rueda, pellizco',
      'Click': 'Clic',
      'Double click': 'Doble clic',
      'Escape': 'Esc',
      'move the camera': 'mover la cámara',
      'turn the graph': 'girar el grafo',
      'zoom in and out': 'acercar y alejar',
      'home, top, side and front view': 'vista inicial, desde arriba, lateral y frontal',
      'fit the whole graph in the window': 'encajar todo el grafo en la ventana',
      'turn the camera': 'girar la cámara',
      'zoom towards the pointer': 'acercar hacia el puntero',
      'select a person (two for how they are related)':
        'elegir una persona (dos para su parentesco)',
      'fly to the person': 'volar hasta la persona',
      'show or hide these keys': 'mostrar u ocultar estas teclas',
      'clear the selection and close this box': 'quitar la selección y cerrar este cuadro',
      'Relationships are told from the persons and families this page holds.':
        'Los parentescos se deducen de las personas y familias que contiene esta página.',
      'Picked %1 and %2.': 'Elegidos: %1 y %2.',
      'Picked %1. Click a second person.': 'Elegido: %1. Haga clic en una segunda persona.',
      'Nobody of this graph': 'Nadie de este grafo',
      '%1 of %2 shown: type more of the name to find the others.':
        '%1 de %2 mostrados: escriba más del nombre para encontrar a los demás.',
      '%1 cards. Press ? for the keys.': '%1 tarjetas. Pulse ? para ver las teclas.',
      'Note: %1': 'Nota: %1',
      'Starting the viewer...': 'Iniciando el visor...',
      'Unpacking the family...': 'Desempaquetando la familia...',
      'Reading the graph...': 'Leyendo el grafo...',
      'This page shows the family as a 3D graph, which needs WebGL 2. This browser does not offer it, or has it turned off. A current Firefox, Chrome, Edge or Safari shows it.':
        'Esta página muestra la familia como un grafo 3D, que necesita WebGL 2. Este navegador no lo ofrece o lo tiene desactivado. Un Firefox, Chrome, Edge o Safari actual lo muestra.',
      'This browser is too old to unpack the family this page holds. A current Firefox, Chrome, Edge or Safari shows it.':
        'Este navegador es demasiado antiguo para desempaquetar la familia de esta página. Un Firefox, Chrome, Edge o Safari actual lo muestra.',
      'The family in this page cannot be read: %1': 'No se puede leer la familia de esta página: %1',
      'The graphics card stopped drawing this page. Reload it to go on.':
        'La tarjeta gráfica dejó de dibujar esta página. Recárguela para continuar.',
      'The graph cannot be shown: %1': 'No se puede mostrar el grafo: %1',
      'An unknown person\'s relationships are not known.':
        'No se conocen los parentescos de una persona desconocida.',
    },
  };
  const LANGUAGE = (navigator.languages && navigator.languages.length
    ? navigator.languages : [navigator.language || 'en'])
    .map((code) => String(code).slice(0, 2).toLowerCase())
    .find((code) => code === 'en' || code in WORDS) || 'en';
  // The text in the reader's language, %1, %2, ... filled in.
  const tr = (text, ...values) => {
    let words = (WORDS[LANGUAGE] || {})[text] || text;
    values.forEach((value, i) => { words = words.split('%' + (i + 1)).join(value); });
    return words;
  };
  // A name set apart from the words around it (Unicode's first-strong isolate): a name in a
  // right-to-left script keeps its place in the line, and nothing in it reorders the rest.
  const isolated = (name) => '\u2068' + name + '\u2069';
  const collator = new Intl.Collator(LANGUAGE);

  // The page's written words (texts, tips, labels) in the reader's language.
  function translatePage() {
    document.documentElement.lang = LANGUAGE;
    if (LANGUAGE === 'en') return;
    for (const element of document.body.querySelectorAll('*')) {
      for (const attribute of ['title', 'aria-label', 'placeholder']) {
        const text = element.getAttribute(attribute);
        if (text) element.setAttribute(attribute, tr(text));
      }
      // The title is the publisher's, not the page's words.
      if (!element.children.length && element.textContent.trim() &&
          element.tagName !== 'SCRIPT' && element.id !== 'title') {
        element.textContent = tr(element.textContent.trim());
      }
    }
  }

  function showProblem(text) {
    const box = $('problem');
    box.textContent = text;
    box.hidden = false;
    window.velkaroProblem = text;
  }

  function base64Bytes(text) {
    const binary = atob(text.trim());
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  async function inflate(bytes) {
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  // ---- WebGL ------------------------------------------------------------------------------

  function compile(gl, vertexSource, fragmentSource) {
    const program = gl.createProgram();
    for (const [type, source] of [[gl.VERTEX_SHADER, vertexSource],
                                  [gl.FRAGMENT_SHADER, fragmentSource]]) {
      const shader = gl.createShader(type);
      gl.shaderSource(shader, source);
      gl.compileShader(shader);
      if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) {
        throw new Error('a shader does not compile: ' + gl.getShaderInfoLog(shader));
      }
      gl.attachShader(program, shader);
    }
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) {
      throw new Error('the shaders do not link: ' + gl.getProgramInfoLog(program));
    }
    return program;
  }

  // Cards and lines are drawn without instancing (a software renderer sets up each instance
  // as a draw of its own): one draw of 36 vertices a card, 24 a rod and 2 an axis line, each
  // vertex finding its card's or line's data by gl_VertexID in a float texture of this width.
  const DATA_WIDTH = 4096;

  // A float texture holding `texels` RGBA texels, DATA_WIDTH a row.
  function dataTexture(gl, values) {
    const texels = values.length / 4;
    const height = Math.max(1, Math.ceil(texels / DATA_WIDTH));
    const padded = new Float32Array(DATA_WIDTH * height * 4);
    padded.set(values);
    const texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA32F, DATA_WIDTH, height, 0, gl.RGBA, gl.FLOAT, padded);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
    return { texture, padded, height };
  }

  // An integer texture of card or line numbers, DATA_WIDTH a row, room for `count`: which of
  // them a frame draws (see Viewer.plan).
  function indexTexture(gl, count) {
    const height = Math.max(1, Math.ceil(count / DATA_WIDTH));
    const values = new Int32Array(DATA_WIDTH * height);
    const texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.R32I, DATA_WIDTH, height, 0, gl.RED_INTEGER, gl.INT, values);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
    return { texture, values, count: 0 };
  }

  // Sends the first `count` numbers of an index texture.
  function sendIndex(gl, index, count) {
    index.count = count;
    if (count === 0) return;
    const rows = Math.ceil(count / DATA_WIDTH);
    gl.bindTexture(gl.TEXTURE_2D, index.texture);
    gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, DATA_WIDTH, rows, gl.RED_INTEGER, gl.INT,
                     index.values.subarray(0, rows * DATA_WIDTH));
  }

  // As the 3D window draws a large graph: a card under this many pixels across is a point (one
  // a pixel), and cards and lines out of view are not drawn.
  const POINT_PIXELS = 2.5;
  const CARD_RADIUS = 0.95;  // round the card's middle, its corners within

  // The card: 1.8 x 0.45 x 0.3, the label on the face towards -z (face 0, uv (0, 0) at its
  // top left); the half-turned graph's card is turned a quarter about y, its label to -x.
  // Each card's data: texel 2i its place and label layer, 2i + 1 its lines' widths (for the
  // far label) and 1 for a white border.
  const cardVertex = () => `#version 300 es
    uniform highp sampler2D cardData;
    uniform highp isampler2D cardIndex;      // the cards this frame draws
    uniform mat4 viewProjection;
    uniform vec3 outlineScale;               // (0,0,0) for cards
    uniform int outlineCard;                 // the card outlined, or -1
    uniform int halfTurned;
    out vec2 textureUv;
    flat out float face;
    flat out vec4 label;
    flat out float white;
    const float X = ${float(LOOK.halfWidth)}, Y = ${float(LOOK.halfHeight)}, Z = ${float(LOOK.halfDepth)};
    const vec3 corners[24] = vec3[24](
      vec3(-X, -Y, -Z), vec3(-X, Y, -Z), vec3(X, Y, -Z), vec3(X, -Y, -Z),
      vec3(X, -Y, Z), vec3(X, Y, Z), vec3(-X, Y, Z), vec3(-X, -Y, Z),
      vec3(-X, -Y, Z), vec3(-X, Y, Z), vec3(-X, Y, -Z), vec3(-X, -Y, -Z),
      vec3(X, -Y, -Z), vec3(X, Y, -Z), vec3(X, Y, Z), vec3(X, -Y, Z),
      vec3(-X, Y, -Z), vec3(-X, Y, Z), vec3(X, Y, Z), vec3(X, Y, -Z),
      vec3(-X, -Y, Z), vec3(-X, -Y, -Z), vec3(X, -Y, -Z), vec3(X, -Y, Z));
    const vec2 uvs[4] = vec2[4](vec2(0.0, 1.0), vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(1.0, 1.0));
    const int order[6] = int[6](0, 1, 2, 0, 2, 3);
    ivec2 texel(int i) { return ivec2(i % ${DATA_WIDTH}, i / ${DATA_WIDTH}); }
    void main() {
      int card = outlineCard >= 0 ? outlineCard
                                  : texelFetch(cardIndex, texel(gl_VertexID / 36), 0).r;
      int v = gl_VertexID % 36;
      int side = v / 6;
      int corner = order[v % 6];
      vec3 p = corners[side * 4 + corner];
      if (halfTurned == 1) p = vec3(p.z, p.y, -p.x);
      if (outlineScale.x > 0.0) p *= outlineScale;
      vec4 place = texelFetch(cardData, texel(2 * card), 0);
      vec4 far = texelFetch(cardData, texel(2 * card + 1), 0);
      gl_Position = viewProjection * vec4(p + place.xyz, 1.0);
      textureUv = side == 0 ? uvs[corner] : vec2(0.0);
      face = side == 0 ? 1.0 : 0.0;
      label = vec4(place.w, far.xyz);
      white = far.w;
    }`;

  const cardFragment = () => `#version 300 es
    precision highp float;
    precision highp sampler2DArray;
    in vec2 textureUv;
    flat in float face;
    flat in vec4 label;
    flat in float white;
    uniform sampler2DArray images;
    uniform int seeThrough;
    uniform int outline;
    uniform vec3 maleCell;
    uniform vec3 femaleCell;
    out vec4 fragment;
    // A label far away, as the 3D window draws it: its border, and each line's cell in the
    // sex's colour (too small for its letters to show).
    vec3 farLabel(vec2 uv, float male) {
      const vec2 size = vec2(${float(LOOK.labelWidth)}, ${float(LOOK.labelHeight)});
      vec2 px = uv * size;
      if (px.x < 1.0 || px.x > size.x - 1.0 || px.y < 1.0 || px.y > size.y - 1.0) {
        return white > 0.5 ? ${vec3(LOOK.startBorder)} : ${vec3(LOOK.border)};
      }
      int line = int(px.y / ${float(LOOK.lineStep)});
      float top = float(line) * ${float(LOOK.lineStep)};
      if (line > 2 || px.y > top + ${float(LOOK.cellHeight)} || px.x > label[1 + line] * size.x) {
        return vec3(0.0);
      }
      return male > 0.5 ? maleCell : femaleCell;
    }
    void main() {
      if (outline == 1) {
        fragment = vec4(${vec3(LOOK.outline)}, 1.0);
        return;
      }
      // Sampled outside any branch: a software renderer's texture lookups in branches that
      // neighbouring pixels may not share cost several times more.
      vec3 texel = texture(images, vec3(textureUv, max(label.x, 0.0))).rgb;
      vec3 shown = label.x >= 0.0 ? texel : farLabel(textureUv, label.x < -1.5 ? 1.0 : 0.0);
      vec3 c = face > 0.5 ? shown : ${vec3(LOOK.side)};
      if (seeThrough == 1 && face > 0.5 && all(lessThan(c, vec3(1.0 / 64.0)))) {
        discard;
      }
      fragment = vec4(c, 1.0);
    }`;

  // Each line's data: texels 5i to 5i + 3 the rows of the row-vector matrix that takes its
  // mesh into the tree frame, 5i + 4 its colour and mesh (0 child, along y; 1 marriage, along
  // z; 2 sibling, along x). The mesh: a three-sided rod 0.1 long and its two ends (24
  // vertices), or its axis (2 vertices) as a line.
  const LINE_VERTEX = `#version 300 es
    uniform highp sampler2D lineData;
    uniform highp isampler2D lineIndex;      // the lines this pass draws
    uniform mat4 viewProjection;
    uniform float pixelsPerUnit;   // across the view, at depth 1
    uniform int axisLines;         // 1: the axis lines, 0: the rods
    flat out vec3 color;
    const vec2 ring[3] = vec2[3](vec2(0.0, 0.05), vec2(-0.043301, -0.025),
                                 vec2(0.043301, -0.025));
    ivec2 texel(int i) { return ivec2(i % ${DATA_WIDTH}, i / ${DATA_WIDTH}); }
    vec3 rodPoint(float along, vec2 c, int mesh) {
      return mesh == 0 ? vec3(c.x, along, c.y) : mesh == 1 ? vec3(c.x, c.y, along)
                                                           : vec3(along, c.x, c.y);
    }
    void main() {
      int per = axisLines == 1 ? 2 : 24;
      int line = texelFetch(lineIndex, texel(gl_VertexID / per), 0).r;
      int v = gl_VertexID % per;
      float along;
      vec2 corner = vec2(0.0);
      if (axisLines == 1) {
        along = v == 0 ? -0.05 : 0.05;
      } else if (v < 18) {
        int k = v % 6;
        bool next = k == 2 || k == 4 || k == 5;
        along = (k == 0 || k == 3 || k == 5) ? -0.05 : 0.05;
        corner = ring[(v / 6 + (next ? 1 : 0)) % 3];
      } else {
        along = v < 21 ? -0.05 : 0.05;
        corner = ring[(v - 18) % 3];
      }
      vec4 info = texelFetch(lineData, texel(5 * line + 4), 0);
      int mesh = int(info.w + 0.5);
      // The rows of the row-vector matrix, read as columns: the column-vector matrix.
      mat4 world = mat4(texelFetch(lineData, texel(5 * line), 0),
                        texelFetch(lineData, texel(5 * line + 1), 0),
                        texelFetch(lineData, texel(5 * line + 2), 0),
                        texelFetch(lineData, texel(5 * line + 3), 0));
      // Where the rod is thinner than a pixel its sides fold onto its axis, which the line
      // drawn along every rod shows instead: long thin triangles cost a software renderer
      // their whole bounding box.
      vec4 axis = viewProjection * (world * vec4(rodPoint(along, vec2(0.0), mesh), 1.0));
      bool thin = 0.05 * pixelsPerUnit < axis.w;
      gl_Position = thin ? axis : viewProjection * (world * vec4(rodPoint(along, corner, mesh), 1.0));
      color = info.rgb;
    }`;

  // Cards too small to show more than a pixel: a point of their cells' colour.
  const POINT_VERTEX = `#version 300 es
    uniform mat4 viewProjection;
    in vec3 place;
    in vec3 colour;
    flat out vec3 color;
    void main() {
      gl_Position = viewProjection * vec4(place, 1.0);
      gl_PointSize = 1.0;
      color = colour;
    }`;

  const LINE_FRAGMENT = `#version 300 es
    precision highp float;
    flat in vec3 color;
    out vec4 fragment;
    void main() {
      fragment = vec4(color, 1.0);
    }`;

  // ---- Labels ------------------------------------------------------------------------------

  // A label as the 3D window paints it: black, a one-pixel border (white for the starting
  // person, dark blue for everyone else), three lines of white text on cells of the sex's
  // colour at rows 0, 20 and 40 (LOOK.lineStep), the last line first so that the first lies
  // on top.
  // A portrait beside the lines, as the program draws it: the photo in a square at the left
  // inside the border, or until it has come a head and shoulders in the cell's colour on a
  // darker ground. `portrait` is undefined for a card without one.
  function paintPortrait(context, portrait, male) {
    const side = LABEL_HEIGHT - 2;
    if (portrait) {
      context.drawImage(portrait, 1, 1, side, side);
      return;
    }
    const cell = male ? LOOK.maleCell : LOOK.femaleCell;
    context.fillStyle = css(cell.map((c) => Math.round(c / 2.5)));
    context.fillRect(1, 1, side, side);
    context.fillStyle = css(cell);
    context.beginPath();
    context.ellipse(1 + side * 0.5, 1 + side * 0.36, side * 0.18, side * 0.2, 0, 0, 2 * Math.PI);
    context.fill();
    context.beginPath();
    context.ellipse(1 + side * 0.5, 1 + side * 0.97, side * 0.38, side * 0.35, 0, Math.PI, 2 * Math.PI);
    context.fill();
  }

  // A label as the 3D window paints it: black, a one-pixel border (white for the starting
  // person, dark blue for everyone else), three lines of white text on cells of the sex's
  // colour at rows 0, 20 and 40 (LOOK.lineStep), the last line first so that the first lies
  // on top; beside a portrait, when the card shows one.
  function paintLabel(context, lines, male, start, portrait) {
    context.fillStyle = '#000';
    context.fillRect(0, 0, LABEL_WIDTH, LABEL_HEIGHT);
    context.fillStyle = css(start ? LOOK.startBorder : LOOK.border);
    context.fillRect(0, 0, LABEL_WIDTH, 1);
    context.fillRect(0, LABEL_HEIGHT - 1, LABEL_WIDTH, 1);
    context.fillRect(0, 0, 1, LABEL_HEIGHT);
    context.fillRect(LABEL_WIDTH - 1, 0, 1, LABEL_HEIGHT);
    const left = portrait === undefined ? 0 : LABEL_HEIGHT;
    if (portrait !== undefined) paintPortrait(context, portrait, male);
    context.font = LABEL_FONT;
    context.textBaseline = 'alphabetic';
    const metrics = context.measureText('Hg');
    const ascent = Math.round(metrics.fontBoundingBoxAscent || 14);
    const descent = Math.round(metrics.fontBoundingBoxDescent || 3);
    for (let line = 2; line >= 0; --line) {
      const text = lines[line];
      const width = context.measureText(text).width;
      // A line wider than the card is drawn narrower (to 60% at most, then cut), as the
      // program draws it.
      const room = LABEL_WIDTH - 1 - left;
      const scale = width > room ? Math.max(NARROWEST_LINE, room / width) : 1;
      context.save();
      context.translate(left, 0);
      context.scale(scale, 1);
      context.fillStyle = css(male ? LOOK.maleCell : LOOK.femaleCell);
      context.fillRect(0, LOOK.lineStep * line, Math.round(width), ascent + descent);
      context.fillStyle = css(LOOK.text);
      context.fillText(text, 0, LOOK.lineStep * line + ascent);
      context.restore();
    }
  }

  // ---- The viewer ----------------------------------------------------------------------

  class Viewer {
    constructor(module, gl) {
      this.m = module;
      this.gl = gl;
      const m = module;
      takeLook(m);
      this.cardCount = m._velkaro_card_count();
      this.lineCount = m._velkaro_line_count();
      this.labelCount = m._velkaro_label_count();
      const look = m._velkaro_look();
      this.white = (look & 2) !== 0;
      this.seeThrough = (look & 4) !== 0;
      this.halfTurned = (look & 8) !== 0;
      this.cards = new Float32Array(m.HEAPF32.buffer, m._velkaro_cards(), this.cardCount * 4).slice();
      this.labels = m.UTF8ToString(m._velkaro_all_labels()).split('\x1e')
        .slice(0, this.labelCount).map((row) => {
          const [first, last, dates, sex, start, portrait] = row.split('\x1f');
          return { lines: [first, last, dates], male: sex === 'M', start: start === '1',
                   portrait: Number(portrait) };
        });
      // The page's portraits: decoded as they come, each label showing one painted again
      // then (a placeholder meanwhile).
      this.portraitCount = m._velkaro_portrait_count();
      this.portraitImages = new Array(this.portraitCount).fill(null);
      this.portraitsShown = 0;
      // A graph in time: the ruler's labels (x, y, z, year, century), drawn over the graph.
      const rulerCount = m._velkaro_ruler_label_count();
      this.rulerLabels = new Float32Array(m.HEAPF32.buffer, m._velkaro_ruler_labels(),
                                          rulerCount * 5).slice();
      const rc = new Float32Array(m.HEAPF32.buffer, m._velkaro_ruler_colour(), 3);
      this.rulerColour = `rgb(${Math.round(rc[0] * 255)}, ${Math.round(rc[1] * 255)}, ` +
                         `${Math.round(rc[2] * 255)})`;
      this.startCards = m.UTF8ToString(m._velkaro_start_cards()).trim().split(' ')
        .filter((s) => s !== '').map(Number);
      this.picked = [];
      this.hovered = -1;
      this.setUp();
    }

    setUp() {
      const gl = this.gl;
      this.cardProgram = compile(gl, cardVertex(), cardFragment());
      this.lineProgram = compile(gl, LINE_VERTEX, LINE_FRAGMENT);
      this.pointProgram = compile(gl, POINT_VERTEX, LINE_FRAGMENT);
      this.pointMatrix = gl.getUniformLocation(this.pointProgram, 'viewProjection');
      this.pointBuffer = gl.createBuffer();
      this.pointVao = gl.createVertexArray();
      gl.bindVertexArray(this.pointVao);
      gl.bindBuffer(gl.ARRAY_BUFFER, this.pointBuffer);
      for (const [name, offset] of [['place', 0], ['colour', 12]]) {
        const location = gl.getAttribLocation(this.pointProgram, name);
        gl.enableVertexAttribArray(location);
        gl.vertexAttribPointer(location, 3, gl.FLOAT, false, 24, offset);
      }
      gl.bindVertexArray(null);
      this.cardIndex = indexTexture(gl, this.cardCount);
      this.rodIndex = indexTexture(gl, this.lineCount);
      this.axisIndex = indexTexture(gl, this.lineCount);
      this.points = new Float32Array(0);
      this.pixelFrames = new Uint32Array(0);
      this.planNumber = 0;
      this.cardUniforms = {};
      for (const name of ['viewProjection', 'outlineScale', 'outlineCard', 'halfTurned', 'images',
                          'cardData', 'cardIndex', 'seeThrough', 'outline', 'maleCell',
                          'femaleCell']) {
        this.cardUniforms[name] = gl.getUniformLocation(this.cardProgram, name);
      }
      this.lineUniforms = {};
      for (const name of ['viewProjection', 'pixelsPerUnit', 'axisLines', 'lineData',
                          'lineIndex']) {
        this.lineUniforms[name] = gl.getUniformLocation(this.lineProgram, name);
      }
      // Drawing reads no vertex arrays: everything comes from the data textures.
      this.emptyVao = gl.createVertexArray();

      // Far labels need only their lines' widths: the sum of the letters' advances, each
      // letter measured once (kerning is lost at that size anyway).
      const measure = document.createElement('canvas').getContext('2d');
      measure.font = LABEL_FONT;
      const advances = new Map();
      const widthOf = (text) => {
        let width = 0;
        for (const letter of text) {
          let advance = advances.get(letter);
          if (advance === undefined) {
            advance = measure.measureText(letter).width;
            advances.set(letter, advance);
          }
          width += advance;
        }
        const room = LABEL_WIDTH - 1;
        const scale = width > room ? Math.max(NARROWEST_LINE, room / width) : 1;
        return Math.min(1, (width * scale) / LABEL_WIDTH);
      };
      const widths = this.labels.map((label) => label.lines.map(widthOf));
      // Each card's place, its label's layer (far labels until the layers are given out) and
      // its far label's widths and border.
      const cardValues = new Float32Array(this.cardCount * 8);
      for (let card = 0; card < this.cardCount; ++card) {
        const labelIndex = this.cards[card * 4 + 3];
        const label = this.labels[labelIndex];
        const w = widths[labelIndex];
        cardValues.set([this.cards[card * 4], this.cards[card * 4 + 1], this.cards[card * 4 + 2],
                        label.male ? -2 : -1, w[0], w[1], w[2], label.start ? 1 : 0], card * 8);
      }
      this.cardData = dataTexture(gl, cardValues);

      const lines = new Float32Array(this.m.HEAPF32.buffer, this.m._velkaro_lines(),
                                     this.lineCount * 20);
      const lineValues = new Float32Array(this.lineCount * 20);
      lineValues.set(lines);
      this.lineData = dataTexture(gl, lineValues);
      // Each line's middle and how far it reaches from it (its rod is 0.1 long, stretched by
      // its matrix), for the frames' culling.
      this.lineBalls = new Float32Array(this.lineCount * 4);
      for (let line = 0; line < this.lineCount; ++line) {
        const m = lineValues.subarray(line * 20, line * 20 + 16);
        let reach = 0;
        for (let row = 0; row < 3; ++row) {
          reach = Math.max(reach, Math.hypot(m[row * 4], m[row * 4 + 1], m[row * 4 + 2]));
        }
        this.lineBalls.set([m[12], m[13], m[14], 0.05 * reach + 0.05], line * 4);
      }

      // The full labels: a layer each, given to the labels nearest the camera.
      this.layers = Math.min(this.labelCount, MOST_FULL_LABELS);
      this.texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D_ARRAY, this.texture);
      gl.texStorage3D(gl.TEXTURE_2D_ARRAY, 7, gl.RGBA8, LABEL_WIDTH, LABEL_HEIGHT,
                      Math.max(1, this.layers));
      gl.texParameteri(gl.TEXTURE_2D_ARRAY, gl.TEXTURE_MIN_FILTER, gl.LINEAR_MIPMAP_LINEAR);
      gl.texParameteri(gl.TEXTURE_2D_ARRAY, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D_ARRAY, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D_ARRAY, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      this.labelLayer = new Int32Array(this.labelCount).fill(-1);
      this.layerLabel = new Int32Array(this.layers).fill(-1);
      this.painter = document.createElement('canvas');
      this.painter.width = LABEL_WIDTH;
      this.painter.height = LABEL_HEIGHT;
      this.paintContext = this.painter.getContext('2d', { willReadFrequently: true });
      this.labelsDueMs = 0;
    }

    // Gives the layers to the labels of the cards nearest the camera and paints those that
    // are new, for at most `budgetMs` (the rest at the next frames, far labels meanwhile);
    // true when every wanted label is in. Far labels are marked by a negative layer (-1 a
    // woman's cells, -2 a man's).
    assignLabels(eye, budgetMs) {
      const gl = this.gl;
      const started = performance.now();
      let wanted;
      if (this.labelCount <= this.layers) {
        wanted = this.labels.map((_, i) => i);
      } else {
        const nearest = new Float32Array(this.labelCount).fill(Infinity);
        for (let card = 0; card < this.cardCount; ++card) {
          const dx = this.cards[card * 4] - eye[0];
          const dy = this.cards[card * 4 + 1] - eye[1];
          const dz = this.cards[card * 4 + 2] - eye[2];
          const label = this.cards[card * 4 + 3];
          nearest[label] = Math.min(nearest[label], dx * dx + dy * dy + dz * dz);
        }
        wanted = Array.from(nearest.keys()).sort((a, b) => nearest[a] - nearest[b])
          .slice(0, this.layers);
      }
      const keep = new Set(wanted);
      const free = [];
      let changed = false;
      for (let layer = 0; layer < this.layers; ++layer) {
        const label = this.layerLabel[layer];
        if (label < 0 || !keep.has(label)) {
          if (label >= 0) {
            this.labelLayer[label] = -1;
            changed = true;
          }
          this.layerLabel[layer] = -1;
          free.push(layer);
        }
      }
      let complete = true;
      gl.bindTexture(gl.TEXTURE_2D_ARRAY, this.texture);
      for (const label of wanted) {
        if (this.labelLayer[label] >= 0) continue;
        if (performance.now() - started > budgetMs) {
          complete = false;
          break;
        }
        const layer = free.pop();
        const l = this.labels[label];
        paintLabel(this.paintContext, l.lines, l.male, l.start,
                   l.portrait >= 0 ? this.portraitImages[l.portrait] : undefined);
        this.upload(layer, this.paintContext.getImageData(0, 0, LABEL_WIDTH, LABEL_HEIGHT).data);
        this.labelLayer[label] = layer;
        this.layerLabel[layer] = label;
        changed = true;
      }
      if (changed) {
        const data = this.cardData;
        for (let card = 0; card < this.cardCount; ++card) {
          const label = this.cards[card * 4 + 3] | 0;
          const layer = this.labelLayer[label];
          data.padded[card * 8 + 3] = layer >= 0 ? layer : this.labels[label].male ? -2 : -1;
        }
        gl.bindTexture(gl.TEXTURE_2D, data.texture);
        gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, DATA_WIDTH, data.height, gl.RGBA, gl.FLOAT,
                         data.padded);
      }
      return complete;
    }

    // A label's image and its smaller sizes (each the average of four pixels of the one
    // before), made here: the whole array's mipmaps anew for each label cost far more.
    upload(layer, pixels) {
      const gl = this.gl;
      let width = LABEL_WIDTH;
      let height = LABEL_HEIGHT;
      let level = new Uint8Array(pixels.buffer, pixels.byteOffset, pixels.length);
      for (let i = 0; i < 7; ++i) {
        gl.texSubImage3D(gl.TEXTURE_2D_ARRAY, i, 0, 0, layer, width, height, 1, gl.RGBA,
                         gl.UNSIGNED_BYTE, level);
        const w = Math.max(1, width >> 1);
        const h = Math.max(1, height >> 1);
        const next = new Uint8Array(w * h * 4);
        for (let y = 0; y < h; ++y) {
          for (let x = 0; x < w; ++x) {
            const x0 = Math.min(2 * x, width - 1), x1 = Math.min(2 * x + 1, width - 1);
            const y0 = Math.min(2 * y, height - 1), y1 = Math.min(2 * y + 1, height - 1);
            for (let c = 0; c < 4; ++c) {
              next[(y * w + x) * 4 + c] = (level[(y0 * width + x0) * 4 + c] +
                level[(y0 * width + x1) * 4 + c] + level[(y1 * width + x0) * 4 + c] +
                level[(y1 * width + x1) * 4 + c] + 2) >> 2;
            }
          }
        }
        level = next;
        width = w;
        height = h;
      }
    }

    resize() {
      const ratio = window.devicePixelRatio || 1;
      const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
      const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
      if (canvas.width !== width || canvas.height !== height || !this.sized) {
        canvas.width = width;
        canvas.height = height;
        this.sized = true;
        this.m._velkaro_resize(width, height);
      }
    }

    // Sorts what this frame draws, as the 3D window does for a large graph: cards and lines out
    // of view go, cards under POINT_PIXELS across become points (one a pixel), rods thinner
    // than a pixel go as their axis lines only.
    plan(c, width, height) {
      const halfWidth = width / 2;
      const halfHeight = height / 2;
      const ppu = c[19];
      const stretch = [0, 1, 2, 3].map((j) => Math.hypot(c[j], c[4 + j], c[8 + j]));
      // Whether a ball is in view: 0 hidden, 1 a point, 2 drawn whole.
      const see = (x, y, z, radius, pointPixels) => {
        const w = x * c[3] + y * c[7] + z * c[11] + c[15];
        const reachW = radius * stretch[3];
        for (let axis = 0; axis < 3; ++axis) {
          const v = x * c[axis] + y * c[4 + axis] + z * c[8 + axis] + c[12 + axis];
          const slack = radius * stretch[axis] + reachW;
          if (v - w > slack || -v - w > slack) return 0;
        }
        if (w - reachW <= 0 || pointPixels <= 0) return 2;
        const across = 2 * Math.max(radius * stretch[0] * halfWidth,
                                    radius * stretch[1] * halfHeight) / (w - reachW);
        return across >= pointPixels ? 2 : 1;
      };
      if (this.pixelFrames.length !== width * height) this.pixelFrames = new Uint32Array(width * height);
      if (this.points.length < this.cardCount * 6) this.points = new Float32Array(this.cardCount * 6);
      const frame = ++this.planNumber;
      const cards = this.cards;
      const near = this.cardIndex.values;
      let nearCount = 0;
      let pointFloats = 0;
      for (let card = 0; card < this.cardCount; ++card) {
        const x = cards[card * 4], y = cards[card * 4 + 1], z = cards[card * 4 + 2];
        const sight = see(x, y, z, CARD_RADIUS, POINT_PIXELS);
        if (sight === 2) {
          near[nearCount++] = card;
        } else if (sight === 1) {
          const w = x * c[3] + y * c[7] + z * c[11] + c[15];
          const px = Math.floor(((x * c[0] + y * c[4] + z * c[8] + c[12]) / w + 1) * halfWidth);
          const py = Math.floor((1 - (x * c[1] + y * c[5] + z * c[9] + c[13]) / w) * halfHeight);
          const pixel = Math.min(height - 1, Math.max(0, py)) * width +
                        Math.min(width - 1, Math.max(0, px));
          if (this.pixelFrames[pixel] === frame) continue;
          this.pixelFrames[pixel] = frame;
          const male = this.labels[cards[card * 4 + 3]].male;
          this.points.set([x, y, z, male ? 50 / 255 : 200 / 255, 50 / 255, male ? 1 : 50 / 255],
                          pointFloats);
          pointFloats += 6;
        }
      }
      const rods = this.rodIndex.values;
      const axes = this.axisIndex.values;
      let rodCount = 0;
      let axisCount = 0;
      const balls = this.lineBalls;
      for (let line = 0; line < this.lineCount; ++line) {
        const x = balls[line * 4], y = balls[line * 4 + 1], z = balls[line * 4 + 2];
        if (see(x, y, z, balls[line * 4 + 3], 0) === 0) continue;
        axes[axisCount++] = line;
        // Thicker than a pixel somewhere along it: its sides too.
        const w = x * c[3] + y * c[7] + z * c[11] + c[15] - balls[line * 4 + 3] * stretch[3];
        if (0.05 * ppu >= w) rods[rodCount++] = line;
      }
      const gl = this.gl;
      sendIndex(gl, this.cardIndex, nearCount);
      sendIndex(gl, this.rodIndex, rodCount);
      sendIndex(gl, this.axisIndex, axisCount);
      this.pointCount = pointFloats / 6;
      gl.bindBuffer(gl.ARRAY_BUFFER, this.pointBuffer);
      gl.bufferData(gl.ARRAY_BUFFER, this.points.subarray(0, pointFloats), gl.STREAM_DRAW);
    }

    draw(now) {
      const m = this.m;
      const gl = this.gl;
      const camera = new Float32Array(m.HEAPF32.buffer, m._velkaro_camera(), 20).slice();
      // Labels follow the camera a few times a second, and once more when it stops; new ones
      // are painted a few milliseconds a frame, so that the graph keeps moving meanwhile.
      const due = now >= this.labelsDueMs || this.labelsBehind;
      if (due) {
        this.labelsBehind = !this.assignLabels(camera.subarray(16, 19), 12);
        this.labelsDueMs = now + 200;
      }
      this.labelsStale = !due || this.labelsBehind;
      gl.viewport(0, 0, canvas.width, canvas.height);
      const background = this.white ? 1 : 0;
      gl.clearColor(background, background, background, 1);
      gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
      gl.enable(gl.DEPTH_TEST);
      // The row-vector matrices read as columns are the column-vector ones.
      const matrix = camera.subarray(0, 16);
      this.plan(camera, canvas.width, canvas.height);

      gl.useProgram(this.cardProgram);
      const u = this.cardUniforms;
      gl.uniformMatrix4fv(u.viewProjection, false, matrix);
      gl.uniform1i(u.images, 0);
      gl.uniform1i(u.cardData, 1);
      gl.uniform1i(u.halfTurned, this.halfTurned ? 1 : 0);
      gl.uniform1i(u.seeThrough, this.seeThrough ? 1 : 0);
      gl.uniform3f(u.maleCell, ...LOOK.maleCell.map((v) => v / 255));
      gl.uniform3f(u.femaleCell, ...LOOK.femaleCell.map((v) => v / 255));
      gl.activeTexture(gl.TEXTURE0);
      gl.bindTexture(gl.TEXTURE_2D_ARRAY, this.texture);
      gl.activeTexture(gl.TEXTURE1);
      gl.bindTexture(gl.TEXTURE_2D, this.cardData.texture);
      gl.uniform1i(u.outline, 0);
      gl.uniform1i(u.outlineCard, -1);
      gl.uniform3f(u.outlineScale, 0, 0, 0);
      gl.activeTexture(gl.TEXTURE2);
      gl.bindTexture(gl.TEXTURE_2D, this.cardIndex.texture);
      gl.uniform1i(u.cardIndex, 2);
      gl.bindVertexArray(this.emptyVao);
      gl.drawArrays(gl.TRIANGLES, 0, this.cardIndex.count * 36);

      // The outlines round the starting person's cards and the selected one: the card's
      // shape a rim larger along its face, thinner across it.
      const selected = m._velkaro_selected();
      const outlined = this.startCards.concat(selected >= 0 ? [selected] : []);
      if (outlined.length) {
        gl.uniform1i(u.outline, 1);
        const rimX = (1.8 + 0.1) / 1.8, rimY = (0.45 + 0.1) / 0.45;
        if (this.halfTurned) gl.uniform3f(u.outlineScale, 0.3, rimY, rimX);
        else gl.uniform3f(u.outlineScale, rimX, rimY, 0.3);
        for (const card of outlined) {
          gl.uniform1i(u.outlineCard, card);
          gl.drawArrays(gl.TRIANGLES, 0, 36);
        }
      }

      if (this.lineCount > 0) {
        const l = this.lineUniforms;
        gl.useProgram(this.lineProgram);
        gl.uniformMatrix4fv(l.viewProjection, false, matrix);
        gl.uniform1f(l.pixelsPerUnit, camera[19]);
        gl.activeTexture(gl.TEXTURE1);
        gl.bindTexture(gl.TEXTURE_2D, this.lineData.texture);
        gl.uniform1i(l.lineData, 1);
        gl.uniform1i(l.lineIndex, 2);
        gl.activeTexture(gl.TEXTURE2);
        gl.bindTexture(gl.TEXTURE_2D, this.rodIndex.texture);
        gl.uniform1i(l.axisLines, 0);
        gl.drawArrays(gl.TRIANGLES, 0, this.rodIndex.count * 24);
        gl.bindTexture(gl.TEXTURE_2D, this.axisIndex.texture);
        gl.uniform1i(l.axisLines, 1);
        gl.drawArrays(gl.LINES, 0, this.axisIndex.count * 2);
      }
      if (this.pointCount > 0) {
        gl.useProgram(this.pointProgram);
        gl.uniformMatrix4fv(this.pointMatrix, false, matrix);
        gl.bindVertexArray(this.pointVao);
        gl.drawArrays(gl.POINTS, 0, this.pointCount);
      }
      gl.bindVertexArray(null);
      this.drawRuler(camera);
      // The frame-rate benchmark waits for each frame to be drawn.
      if (window.velkaroFinishFrames) gl.finish();
      this.frames = (this.frames || 0) + 1;
      if (this.frames === 1) {
        // Since the page began to load: how long a visitor waits for the graph.
        window.velkaroFirstFrameMs = performance.now();
      }
    }

    // The ruler's years, over the graph where their marks are: the centuries' once they are 18
    // pixels apart, the decades' too once those are 22 (as the 3D window shows them).
    drawRuler(c) {
      const overlay = $('ruler');
      if (!overlay || this.rulerLabels.length === 0) return;
      if (overlay.width !== canvas.width || overlay.height !== canvas.height) {
        overlay.width = canvas.width;
        overlay.height = canvas.height;
      }
      const context = overlay.getContext('2d');
      context.clearRect(0, 0, overlay.width, overlay.height);
      const labels = this.rulerLabels;
      const count = labels.length / 5;
      const places = [];
      for (let i = 0; i < count; ++i) {
        const x = labels[i * 5], y = labels[i * 5 + 1], z = labels[i * 5 + 2];
        const w = x * c[3] + y * c[7] + z * c[11] + c[15];
        if (w <= 0) { places.push(null); continue; }
        const cx = (x * c[0] + y * c[4] + z * c[8] + c[12]) / w;
        const cy = (x * c[1] + y * c[5] + z * c[9] + c[13]) / w;
        places.push([(cx * 0.5 + 0.5) * overlay.width, (0.5 - cy * 0.5) * overlay.height]);
      }
      // Pixels a year, between the two neighbouring marks nearest the view's middle.
      let yearPixels = 0;
      let nearest = Infinity;
      for (let i = 0; i + 1 < count; ++i) {
        const a = places[i], b = places[i + 1];
        if (!a || !b) continue;
        const off = Math.abs((a[1] + b[1]) / 2 - overlay.height / 2);
        if (off < nearest) {
          nearest = off;
          yearPixels = Math.hypot(b[0] - a[0], b[1] - a[1]) /
                       Math.abs(labels[(i + 1) * 5 + 3] - labels[i * 5 + 3]);
        }
      }
      // The canvas counts device pixels; the thresholds and the digits' size are CSS pixels.
      const ratio = window.devicePixelRatio || 1;
      const cssYear = yearPixels / ratio;
      const centuries = 100 * cssYear >= 18;
      const decades = 10 * cssYear >= 22;
      if (!centuries) return;
      const pixels = Math.min(18, 0.8 * (decades ? 10 : 100) * cssYear) * ratio;
      context.font = `${pixels}px "Liberation Sans", Arial, sans-serif`;
      context.fillStyle = this.rulerColour;
      context.textBaseline = 'middle';
      context.textAlign = 'right';  // the years end at their ticks, left of the ruler
      for (let i = 0; i < count; ++i) {
        if (places[i] && (decades || labels[i * 5 + 4] === 1)) {
          context.fillText(String(labels[i * 5 + 3]), places[i][0], places[i][1]);
        }
      }
    }

    name(card) {
      return card < 0 ? '' : this.m.UTF8ToString(this.m._velkaro_card_name(card));
    }

    describe(card) {
      if (card < 0) return '';
      const label = this.labels[this.cards[card * 4 + 3]];
      const dates = label.lines[2].trim();
      return isolated(this.name(card)) + (dates ? ', ' + dates : '');
    }

    // Decodes the page's portraits; each that comes has its labels painted again.
    loadPortraits() {
      const m = this.m;
      for (let i = 0; i < this.portraitCount; ++i) {
        const bytes = new Uint8Array(m.HEAPU8.buffer, m._velkaro_portrait_data(i),
                                     m._velkaro_portrait_size(i)).slice();
        this.portraitBlobs = this.portraitBlobs || [];
        this.portraitBlobs[i] = new Blob([bytes]);
        createImageBitmap(this.portraitBlobs[i]).then((image) => {
          this.portraitImages[i] = image;
          this.portraitsShown += 1;
          this.labels.forEach((label, index) => {
            const layer = this.labelLayer[index];
            if (label.portrait === i && layer >= 0) {
              this.labelLayer[index] = -1;
              this.layerLabel[layer] = -1;
            }
          });
          this.labelsBehind = true;
          this.labelsStale = true;
          this.wake();
        }).catch(() => {});  // a picture the browser cannot read keeps its placeholder
      }
    }

    // What the page tells of the card's person, beside the graph, with their portrait.
    showFacts(card) {
      const box = $('facts');
      const text = card < 0 ? '' : this.m.UTF8ToString(this.m._velkaro_card_facts(card));
      const label = card < 0 ? null : this.labels[this.cards[card * 4 + 3]];
      const portrait = label && label.portrait >= 0 ? this.portraitBlobs[label.portrait] : null;
      if (!text && !portrait) {
        box.hidden = true;
        return;
      }
      $('facts-name').textContent = this.name(card);
      const picture = $('facts-picture');
      if (picture.src) URL.revokeObjectURL(picture.src);
      picture.hidden = !portrait;
      if (portrait) picture.src = URL.createObjectURL(portrait);
      const list = $('facts-list');
      list.textContent = '';
      for (const line of text.split('\n').filter((l) => l !== '')) {
        const item = document.createElement('li');
        item.textContent = line;
        list.appendChild(item);
      }
      box.hidden = false;
    }

    pick(card) {
      this.m._velkaro_select(card);
      this.showFacts(card);
      if (card < 0) {
        this.picked = [];
      } else {
        this.picked = this.picked.filter((c) => c !== card).concat([card]).slice(-2);
      }
      $('relate').disabled = this.picked.length < 2;
      $('answer').hidden = true;
      if (this.picked.length === 2) {
        statusLine.textContent = tr('Picked %1 and %2.', isolated(this.name(this.picked[0])),
                                    isolated(this.name(this.picked[1])));
      } else if (card >= 0) {
        statusLine.textContent = tr('Picked %1. Click a second person.', this.describe(card));
      }
      this.wake();
    }
  }

  // ---- Input ------------------------------------------------------------------------------

  function wireInput(viewer) {
    const m = viewer.m;
    const ratio = () => window.devicePixelRatio || 1;
    const at = (event) => {
      const box = canvas.getBoundingClientRect();
      return [Math.round((event.clientX - box.left) * ratio()),
              Math.round((event.clientY - box.top) * ratio())];
    };

    const typing = () => document.activeElement && document.activeElement.tagName === 'INPUT';
    // The help box and the relationship's answer open below the toolbar, however many rows
    // it wraps into on a narrow screen, and each has a button that closes it.
    const help = $('help');
    const answer = $('answer');
    const showHelp = (shown) => {
      help.hidden = !shown;
      $('keys').setAttribute('aria-expanded', String(shown));
    };
    const placeBoxes = () => {
      const top = $('bar').getBoundingClientRect().bottom + 8 + 'px';
      help.style.top = top;
      answer.style.top = top;
    };
    placeBoxes();
    new ResizeObserver(placeBoxes).observe($('bar'));
    window.addEventListener('resize', placeBoxes);

    window.addEventListener('keydown', (event) => {
      if (typing() || event.ctrlKey && event.key !== '0' || event.altKey || event.metaKey) return;
      if (event.key in MOTIONS) {
        m._velkaro_key(MOTIONS[event.key], 1, event.repeat ? 1 : 0);
      } else if (event.key === '0') {
        m._velkaro_fit();
      } else if (event.key >= '1' && event.key <= '4') {
        m._velkaro_preset([PRESETS.home, PRESETS.top, PRESETS.side, PRESETS.front][event.key - 1]);
      } else if (event.key === '?') {
        showHelp(help.hidden);
      } else if (event.key === 'Escape') {
        // Everything Escape closes goes back to how it was: no picks, no boxes, the status
        // line's first words.
        viewer.pick(-1);
        showHelp(false);
        $('facts').hidden = true;
        answer.hidden = true;
        statusLine.textContent = viewer.restingStatus;
      } else {
        return;
      }
      event.preventDefault();
      viewer.wake();
    });
    window.addEventListener('keyup', (event) => {
      if (event.key in MOTIONS) {
        m._velkaro_key(MOTIONS[event.key], 0, 0);
        viewer.wake();
      }
    });
    // A key held while the window loses the focus never comes up.
    window.addEventListener('blur', () => {
      for (let motion = 0; motion <= 9; ++motion) m._velkaro_motion(motion, 0);
    });

    let down = null;
    const pointers = new Map();
    let pinch = null;
    canvas.addEventListener('pointerdown', (event) => {
      canvas.focus();
      canvas.setPointerCapture(event.pointerId);
      pointers.set(event.pointerId, at(event));
      if (pointers.size === 2) {
        const [a, b] = [...pointers.values()];
        pinch = Math.hypot(a[0] - b[0], a[1] - b[1]);
        m._velkaro_mouse_up();
        down = null;
        return;
      }
      if (event.button !== 0) return;
      const [x, y] = at(event);
      down = { x, y, moved: false };
      m._velkaro_mouse_down(x, y);
    });
    canvas.addEventListener('pointermove', (event) => {
      const [x, y] = at(event);
      if (pointers.has(event.pointerId)) pointers.set(event.pointerId, [x, y]);
      if (pinch !== null && pointers.size === 2) {
        const [a, b] = [...pointers.values()];
        const distance = Math.hypot(a[0] - b[0], a[1] - b[1]);
        if (pinch > 0 && distance > 0) {
          // Each quarter wider is a step of the wheel, towards the fingers' middle.
          m._velkaro_zoom(Math.round((a[0] + b[0]) / 2), Math.round((a[1] + b[1]) / 2),
                          Math.log(distance / pinch) / Math.log(1.25));
        }
        pinch = distance;
        viewer.wake();
        return;
      }
      if (down && Math.hypot(x - down.x, y - down.y) > 4 * ratio()) down.moved = true;
      m._velkaro_mouse_move(x, y);
      viewer.hoverAt = [x, y];
      viewer.wake();
    });
    const release = (event) => {
      pointers.delete(event.pointerId);
      if (pointers.size < 2) pinch = null;
      if (!down) return;
      m._velkaro_mouse_up();
      if (!down.moved && event.type === 'pointerup') {
        viewer.pick(m._velkaro_card_at(down.x, down.y));
      }
      down = null;
    };
    canvas.addEventListener('pointerup', release);
    canvas.addEventListener('pointercancel', release);
    canvas.addEventListener('dblclick', (event) => {
      const [x, y] = at(event);
      const card = m._velkaro_card_at(x, y);
      if (card >= 0) m._velkaro_fly_to(card);
      viewer.wake();
    });
    canvas.addEventListener('wheel', (event) => {
      event.preventDefault();
      const [x, y] = at(event);
      const pixels = event.deltaMode === 1 ? event.deltaY * 40 : event.deltaY;
      m._velkaro_zoom(x, y, -pixels / 100);
      viewer.wake();
    }, { passive: false });

    for (const [id, view] of Object.entries(PRESETS)) {
      $(id).addEventListener('click', () => { m._velkaro_preset(view); viewer.wake(); });
    }
    $('fit').addEventListener('click', () => { m._velkaro_fit(); viewer.wake(); });
    $('keys').addEventListener('click', () => showHelp(help.hidden));
    $('help-close').addEventListener('click', () => {
      showHelp(false);
      $('keys').focus();
    });
    $('facts-close').addEventListener('click', () => { $('facts').hidden = true; });
    $('answer-close').addEventListener('click', () => {
      answer.hidden = true;
      canvas.focus();
    });
    $('relate').addEventListener('click', () => {
      if (viewer.picked.length < 2) return;
      const sentence = viewer.callText('_velkaro_relationship', viewer.picked[0],
                                       viewer.picked[1], LANGUAGE);
      $('answer-text').textContent = tr(sentence);
      answer.hidden = false;
    });

    // Find: the persons whose names hold every word typed; Enter or a click flies there.
    const query = $('query');
    const results = $('results');
    let active = -1;
    const choose = (card) => {
      results.hidden = true;
      query.setAttribute('aria-expanded', 'false');
      m._velkaro_fly_to(card);
      viewer.pick(card);
      canvas.focus();
    };
    const mark = (index) => {
      const items = results.children;
      active = Math.max(0, Math.min(items.length - 1, index));
      for (let i = 0; i < items.length; ++i) {
        items[i].setAttribute('aria-selected', String(i === active));
      }
      if (items[active]) items[active].scrollIntoView({ block: 'nearest' });
    };
    query.addEventListener('input', () => {
      results.textContent = '';
      active = -1;
      const text = query.value.trim();
      if (!text) {
        results.hidden = true;
        query.setAttribute('aria-expanded', 'false');
        return;
      }
      const lines = viewer.callText('_velkaro_find', text, 50).split('\n').filter((s) => s);
      // A last line "+N": N more persons than those listed.
      const more = lines.length && lines[lines.length - 1][0] === '+'
        ? Number(lines.pop().slice(1)) : 0;
      // As the reader's language sorts names.
      const found = lines.map((entry) => entry.split('\t'))
        .sort((a, b) => collator.compare(a[1], b[1]));
      for (const [card, name] of found) {
        const item = document.createElement('li');
        item.setAttribute('role', 'option');
        item.textContent = isolated(name);
        item.addEventListener('click', () => choose(Number(card)));
        item.dataset.card = card;
        results.appendChild(item);
      }
      if (!found.length) {
        const item = document.createElement('li');
        item.textContent = tr('Nobody of this graph');
        results.appendChild(item);
      }
      if (more) {
        const item = document.createElement('li');
        item.className = 'more';
        item.textContent = tr('%1 of %2 shown: type more of the name to find the others.',
                              found.length.toLocaleString(LANGUAGE),
                              (found.length + more).toLocaleString(LANGUAGE));
        results.appendChild(item);
      }
      results.hidden = false;
      query.setAttribute('aria-expanded', 'true');
      if (found.length) mark(0);
    });
    query.addEventListener('keydown', (event) => {
      const items = results.children;
      if (event.key === 'ArrowDown') mark(active + 1);
      else if (event.key === 'ArrowUp') mark(active - 1);
      else if (event.key === 'Enter' && items[active] && items[active].dataset.card) {
        choose(Number(items[active].dataset.card));
      } else if (event.key === 'Escape') {
        results.hidden = true;
        canvas.focus();
      } else return;
      event.preventDefault();
    });
  }

  // ---- Start -------------------------------------------------------------------------------

  async function start() {
    const gl = canvas.getContext('webgl2', { antialias: false, preserveDrawingBuffer: true });
    if (!gl) {
      showProblem(tr('This page shows the family as a 3D graph, which needs WebGL 2. This ' +
                     'browser does not offer it, or has it turned off. A current Firefox, ' +
                     'Chrome, Edge or Safari shows it.'));
      return;
    }
    if (typeof DecompressionStream === 'undefined') {
      showProblem(tr('This browser is too old to unpack the family this page holds. A ' +
                     'current Firefox, Chrome, Edge or Safari shows it.'));
      return;
    }
    const marks = (window.velkaroMarks = { start: performance.now() });
    // The controls wait for the graph: until it can move, the status line says how far the
    // page has come.
    const controls = [...document.querySelectorAll('#bar button, #bar input')];
    controls.forEach((control) => { control.disabled = true; });
    const progress = (text) => {
      statusLine.textContent = text;
      return new Promise((resolve) => setTimeout(resolve, 0));  // shown before the next step
    };
    await progress(tr('Starting the viewer...'));
    const module = await VelkaroViewer();
    marks.module = performance.now();
    await progress(tr('Unpacking the family...'));
    const data = await inflate(base64Bytes($('velkaro-data').textContent));
    marks.inflated = performance.now();
    await progress(tr('Reading the graph...'));
    const address = module._malloc(data.length);
    module.HEAPU8.set(data, address);
    const loaded = module._velkaro_load(address, data.length);
    module._free(address);
    if (!loaded) {
      showProblem(tr('The family in this page cannot be read: %1',
                     module.UTF8ToString(module._velkaro_text())));
      return;
    }
    marks.loaded = performance.now();
    const viewer = new Viewer(module, gl);
    marks.viewer = performance.now();
    // Calls a viewer function with text arguments, and returns its text.
    viewer.callText = (name, ...args) => {
      const allocated = [];
      const values = args.map((value) => {
        if (typeof value !== 'string') return value;
        const size = module.lengthBytesUTF8(value) + 1;
        const address = module._malloc(size);
        module.stringToUTF8(value, address, size);
        allocated.push(address);
        return address;
      });
      const text = module.UTF8ToString(module[name](...values));
      allocated.forEach((address) => module._free(address));
      return text;
    };
    let scheduled = false;
    const frame = (now) => {
      scheduled = false;
      viewer.resize();
      const changed = module._velkaro_step(now);
      if (viewer.hoverAt) {
        const card = module._velkaro_card_at(viewer.hoverAt[0], viewer.hoverAt[1]);
        viewer.hoverAt = null;
        if (card !== viewer.hovered) {
          viewer.hovered = card;
          statusLine.textContent = viewer.describe(card);
        }
      }
      if (changed || viewer.labelsStale) {
        viewer.draw(now);
        viewer.wake();
      }
      window.velkaroFrames = viewer.frames;
    };
    viewer.wake = () => {
      if (!scheduled) {
        scheduled = true;
        requestAnimationFrame(frame);
      }
    };
    // Nothing left to draw: the picture is final (tests and screenshots wait for this).
    window.velkaroStill = () => !scheduled;
    new ResizeObserver(() => viewer.wake()).observe(canvas);
    canvas.addEventListener('webglcontextlost', (event) => {
      event.preventDefault();
      showProblem(tr('The graphics card stopped drawing this page. Reload it to go on.'));
    });
    wireInput(viewer);
    viewer.loadPortraits();
    controls.forEach((control) => { control.disabled = control.id === 'relate'; });
    const loop = module.UTF8ToString(module._velkaro_loop_message());
    viewer.restingStatus = loop ? tr('Note: %1', loop)
      : tr('%1 cards. Press ? for the keys.', viewer.cardCount.toLocaleString(LANGUAGE));
    statusLine.textContent = viewer.restingStatus;
    window.velkaroViewer = viewer;
    window.velkaroReady = true;
    viewer.wake();
    canvas.focus();
  }

  translatePage();
  start().catch((error) => showProblem(tr('The graph cannot be shown: %1', error.message)));
})();
