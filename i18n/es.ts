<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>CatalogSelector</name>
    <message>
        <source>Eintrag anlegen</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>Bezeichnung *</source>
        <translation>Nombre *</translation>
    </message>
    <message>
        <source>Diesen Eintrag gibt es bereits.</source>
        <translation>Esta entrada ya existe.</translation>
    </message>
    <message>
        <source>Ähnlich wie „%1“. Wenn das dasselbe Gerät ist, nimm den vorhandenen Eintrag — Ergebnisse unter zwei Schreibweisen lassen sich später nicht gemeinsam auswerten.</source>
        <translation>Parecido a «%1». Si es el mismo aparato, usa la entrada existente: los resultados con dos grafías no se podrán evaluar juntos más adelante.</translation>
    </message>
    <message>
        <source>Brennweiten-Faktor</source>
        <translation>Factor de focal</translation>
    </message>
    <message>
        <source>leer lassen, wenn unbekannt</source>
        <translation>dejar vacío si se desconoce</translation>
    </message>
    <message>
        <source>Ein reiner Komakorrektor hat 1,0 — er ändert die Brennweite nicht. Bleibt das Feld leer, wird beim Auswählen nichts vorgegeben.</source>
        <translation>Un corrector de coma puro tiene 1,0: no cambia la focal. Si el campo queda vacío, al elegirlo no se propone nada.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Anlegen</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>CrashRecoveryDialog</name>
    <message>
        <source>klarVis ist beim letzten Mal abgestürzt</source>
        <translation>klarVis se cerró inesperadamente la última vez</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Ohne Profil kollimieren</source>
        <translation>Colimar sin perfil</translation>
    </message>
    <message>
        <source>Meine Teleskope</source>
        <translation>Mis telescopios</translation>
    </message>
    <message>
        <source>Ein Teleskop</source>
        <translation>Un telescopio</translation>
    </message>
    <message>
        <source>%1 Teleskope</source>
        <translation>%1 telescopios</translation>
    </message>
    <message>
        <source>Willkommen bei klarVis</source>
        <translation>Bienvenido a klarVis</translation>
    </message>
    <message>
        <source>Lege zuerst dein Teleskop an. Daran hängen später deine Fokus-Presets und die gespeicherten Kollimationen — so bleibt getrennt, was zu verschiedenen Geräten gehört.</source>
        <translation>Primero crea tu telescopio. A él quedarán ligados tus presets de enfoque y las colimaciones guardadas, así se mantiene separado lo que pertenece a distintos equipos.</translation>
    </message>
    <message>
        <source>Der Name genügt. Öffnung, Brennweite und Bauart kannst du jederzeit nachtragen.</source>
        <translation>Basta con el nombre. Apertura, focal y diseño puedes añadirlos en cualquier momento.</translation>
    </message>
    <message>
        <source>Teleskop anlegen</source>
        <translation>Crear telescopio</translation>
    </message>
    <message>
        <source>Fokus-Presets bleiben erhalten, getrennt von den Teleskopen. Messergebnisse, Bilder und Verlauf werden nicht gespeichert — öffne ein Teleskop, wenn du behalten willst, was du misst.</source>
        <translation>Los presets de enfoque se conservan, separados de los telescopios. Las mediciones, imágenes e historial no se guardan: abre un telescopio si quieres conservar lo que midas.</translation>
    </message>
    <message>
        <source>Teleskop entfernen?</source>
        <translation>¿Eliminar telescopio?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>„%1“ wird entfernt.</source>
        <translation>Se eliminará «%1».</translation>
    </message>
    <message>
        <source>Mit dem Teleskop verschwinden auch die dazu gespeicherten Daten — Bild, Fokus-Presets und Kollimationen. Das lässt sich nicht rückgängig machen.</source>
        <translation>También desaparece todo lo guardado con él: imagen, presets de enfoque y colimaciones. No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Teleskope</source>
        <translation>Telescopios</translation>
    </message>
    <message>
        <source>Kollimieren</source>
        <translation>Colimar</translation>
    </message>
    <message>
        <source>Ohne Profil</source>
        <translation>Sin perfil</translation>
    </message>
    <message>
        <source>Neues Teleskop</source>
        <translation>Nuevo telescopio</translation>
    </message>
    <message>
        <source>Güte nicht bewertbar</source>
        <translation>No se puede evaluar la calidad</translation>
    </message>
    <message>
        <source>Zentrum exzellent bestimmt</source>
        <translation>Centro determinado de forma excelente</translation>
    </message>
    <message>
        <source>Zentrum gut bestimmt</source>
        <translation>Centro bien determinado</translation>
    </message>
    <message>
        <source>Zentrum brauchbar — mehr Positionen empfohlen</source>
        <translation>Centro utilizable — se recomiendan más posiciones</translation>
    </message>
    <message>
        <source>Zentrum ungenau — bitte neu messen</source>
        <translation>Centro impreciso — vuelve a medir</translation>
    </message>
    <message>
        <source>Kalibrierung abgeschlossen</source>
        <translation>Calibración completada</translation>
    </message>
    <message>
        <source>Gemessenes Zentrum übernehmen?</source>
        <translation>¿Aceptar el centro medido?</translation>
    </message>
    <message>
        <source>Taubin-Fit (%1 Punkte)</source>
        <translation>Ajuste de Taubin (%1 puntos)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Zentrum ±</source>
        <translation>Centro ±</translation>
    </message>
    <message>
        <source>n. def.</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Std-Abw.</source>
        <translation>Desv. est.</translation>
    </message>
    <message>
        <source>Mit drei oder vier Messpunkten schmiegt sich der Kreis so eng an die Punkte, dass Streuung und Genauigkeit nicht mehr aussagekräftig sind — eine Formabweichung verschiebt den Mittelpunkt dann unbemerkt. Das Zentrum ist als Näherung verwendbar. Für eine belastbare Bewertung bitte mit mindestens sechs Positionen messen.</source>
        <translation>Con tres o cuatro puntos de medición, el círculo se ajusta tanto a los puntos que la dispersión y la precisión dejan de ser significativas — una desviación de forma desplaza entonces el centro sin que se note. El centro puede usarse como aproximación. Para una evaluación fiable, mide con al menos seis posiciones.</translation>
    </message>
    <message>
        <source>Profil aktualisieren</source>
        <translation>Actualizar perfil</translation>
    </message>
    <message>
        <source>Bildmitte ins Kamera-Profil speichern und beim nächsten Verbinden wiederherstellen.</source>
        <translation>Guarda el centro de la imagen en el perfil de la cámara y lo restaura en la próxima conexión.</translation>
    </message>
    <message>
        <source>Fokussiere…</source>
        <translation>Enfocando…</translation>
    </message>
    <message>
        <source>Kalibriert</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>Nicht kalibriert</source>
        <translation>No calibrado</translation>
    </message>
    <message>
        <source>Screenshot-Ordner wählen</source>
        <translation>Elegir carpeta de capturas</translation>
    </message>
    <message>
        <source>Keine fokussierbare Struktur gefunden.</source>
        <translation>No se encontró ninguna estructura enfocable.</translation>
    </message>
    <message>
        <source>Fokus dieser Kamera ist nicht steuerbar.</source>
        <translation>El enfoque de esta cámara no se puede controlar.</translation>
    </message>
    <message>
        <source>Fokusbereich wird noch ermittelt — bitte kurz warten.</source>
        <translation>Aún se está determinando el rango de enfoque — espera un momento.</translation>
    </message>
    <message>
        <source>Screenshot — Zielordner erst in den Einstellungen wählen</source>
        <translation>Captura — primero elige una carpeta de destino en los ajustes</translation>
    </message>
    <message>
        <source>Screenshot mit Markierungen speichern
%1</source>
        <translation>Guardar captura con marcas
%1</translation>
    </message>
    <message>
        <source>Screenshot ohne Markierungen speichern
%1</source>
        <translation>Guardar captura sin marcas
%1</translation>
    </message>
    <message>
        <source>Screenshot: zuerst in den Einstellungen einen Ordner wählen</source>
        <translation>Captura: primero elige una carpeta en los ajustes</translation>
    </message>
    <message>
        <source>Screenshot fehlgeschlagen — siehe Log</source>
        <translation>Error en la captura — consulta el registro</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Kamera verbunden</source>
        <translation>Cámara conectada</translation>
    </message>
    <message>
        <source>Kamera nicht verbunden</source>
        <translation>Cámara no conectada</translation>
    </message>
    <message>
        <source>1 Blob ✓</source>
        <translation>1 blob ✓</translation>
    </message>
    <message>
        <source>%1 Blobs</source>
        <translation>%1 blobs</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>PhotoFramingDialog</name>
    <message>
        <source>Ausschnitt einrichten</source>
        <translation>Ajustar el encuadre</translation>
    </message>
    <message>
        <source>Ziehen verschiebt, der Regler holt näher heran. Das Foto selbst bleibt unverändert.</source>
        <translation>Arrastra para mover; el control acerca la imagen. La foto en sí no cambia.</translation>
    </message>
    <message>
        <source>Foto wird geladen …</source>
        <translation>Cargando la foto …</translation>
    </message>
    <message>
        <source>Ausschnitt</source>
        <translation>Encuadre</translation>
    </message>
    <message>
        <source>Nach links drehen</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Nach rechts drehen</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>ServerError</name>
    <message>
        <source>Zu viele Anfragen — bitte versuche es später erneut.</source>
        <translation>Demasiadas solicitudes — inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Das Produkt wurde auf dem Server nicht gefunden. Bitte wende dich an %1.</source>
        <translation>No se encontró el producto en el servidor. Ponte en contacto con %1.</translation>
    </message>
    <message>
        <source>Maximal 10 Bug-Reports pro 24h. Bitte später erneut.</source>
        <translation>Máximo 10 informes de errores cada 24 h. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Max. 5 Feature-Vorschläge pro 24h. Bitte später erneut.</source>
        <translation>Máximo 5 sugerencias cada 24 h. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Du hast in den letzten 24h schon Feedback gesendet — danke! Bitte etwas warten.</source>
        <translation>Ya enviaste comentarios en las últimas 24 h — ¡gracias! Espera un poco.</translation>
    </message>
    <message>
        <source>Titel ist ungültig (max. 200 Zeichen).</source>
        <translation>El título no es válido (máx. 200 caracteres).</translation>
    </message>
    <message>
        <source>Beschreibung ist ungültig (max. 8000 Zeichen).</source>
        <translation>La descripción no es válida (máx. 8000 caracteres).</translation>
    </message>
    <message>
        <source>Bewertung muss zwischen 1 und 5 liegen.</source>
        <translation>La valoración debe estar entre 1 y 5.</translation>
    </message>
    <message>
        <source>Kommentar zu lang (max. 4000 Zeichen).</source>
        <translation>Comentario demasiado largo (máx. 4000 caracteres).</translation>
    </message>
    <message>
        <source>Screenshot zu groß (max. 5 MB).</source>
        <translation>Captura demasiado grande (máx. 5 MB).</translation>
    </message>
    <message>
        <source>Nur PNG / JPEG erlaubt.</source>
        <translation>Solo se permite PNG / JPEG.</translation>
    </message>
    <message>
        <source>Screenshot konnte nicht gelesen werden.</source>
        <translation>No se pudo leer la captura.</translation>
    </message>
    <message>
        <source>Der Datei-Inhalt passt nicht zum Bildformat. Bitte ein anderes PNG oder JPEG wählen.</source>
        <translation>El contenido del archivo no coincide con el formato. Elige otro PNG o JPEG.</translation>
    </message>
    <message>
        <source>Bug-Reports sind für dein Konto deaktiviert. Bitte wende dich an %1.</source>
        <translation>Los informes de errores están desactivados para tu cuenta. Ponte en contacto con %1.</translation>
    </message>
    <message>
        <source>Feature-Vorschläge sind für dein Konto deaktiviert. Bitte wende dich an %1.</source>
        <translation>Las sugerencias están desactivadas para tu cuenta. Ponte en contacto con %1.</translation>
    </message>
    <message>
        <source>Der Server konnte die Meldung nicht speichern. Bitte später erneut versuchen.</source>
        <translation>El servidor no pudo guardar el mensaje. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Rechtstexte konnten nicht geladen werden. Bitte erneut versuchen.</source>
        <translation>No se pudieron cargar los textos legales. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Server nicht erreichbar. Bitte später erneut versuchen.</source>
        <translation>Servidor no disponible. Inténtalo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>SettingsSlider</name>
    <message>
        <source>Doppelklick zum Bearbeiten</source>
        <translation>Doble clic para editar</translation>
    </message>
    <message>
        <source>Auto-Modus aktiv — Slider bewegen für manuellen Wert</source>
        <translation>Modo automático activo — mueve el control deslizante para un valor manual</translation>
    </message>
    <message>
        <source>Doppelklick: manuellen Wert eingeben</source>
        <translation>Doble clic: introducir un valor manual</translation>
    </message>
    <message>
        <source>Bereich %1 – %2  ·  Punkt (.) als Dezimaltrennzeichen</source>
        <translation>Rango %1 – %2  ·  Punto (.) como separador decimal</translation>
    </message>
    <message>
        <source>Komma → Punkt umgewandelt</source>
        <translation>Coma → punto convertida</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Wird gestartet …</source>
        <translation>Iniciando …</translation>
    </message>
</context>
<context>
    <name>TelescopeCard</name>
    <message>
        <source>Neues Teleskop</source>
        <translation>Nuevo telescopio</translation>
    </message>
    <message>
        <source>Noch keine Kollimation</source>
        <translation>Aún sin colimación</translation>
    </message>
    <message>
        <source>Öffnung %1 mm</source>
        <translation>Apertura %1 mm</translation>
    </message>
    <message>
        <source>Brennweite %1 mm</source>
        <translation>Focal %1 mm</translation>
    </message>
</context>
<context>
    <name>TelescopeScreen</name>
    <message>
        <source>Kollimieren</source>
        <translation>Colimar</translation>
    </message>
    <message>
        <source>vorhanden</source>
        <translation>presente</translation>
    </message>
    <message>
        <source>Öffnung</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Focal</translation>
    </message>
    <message>
        <source>nativ %1 mm</source>
        <translation>nativa %1 mm</translation>
    </message>
    <message>
        <source>Öffnungsverhältnis</source>
        <translation>Relación focal</translation>
    </message>
    <message>
        <source>nativ f/%1</source>
        <translation>nativa f/%1</translation>
    </message>
    <message>
        <source>Fangspiegel</source>
        <translation>Secundario</translation>
    </message>
    <message>
        <source>kleine Achse</source>
        <translation>eje menor</translation>
    </message>
    <message>
        <source>Korrektor</source>
        <translation>Corrector</translation>
    </message>
    <message>
        <source>Faktor %1</source>
        <translation>factor %1</translation>
    </message>
    <message>
        <source>kein Korrektor im Strahlengang</source>
        <translation>sin corrector en la trayectoria óptica</translation>
    </message>
    <message>
        <source>wirksam: %1 mm  ·  f/%2</source>
        <translation>efectiva: %1 mm  ·  f/%2</translation>
    </message>
    <message>
        <source>1,0 = ändert die Brennweite nicht</source>
        <translation>1,0 = no cambia la focal</translation>
    </message>
    <message>
        <source>BALD</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>Foto vom Aufbau wählen</source>
        <translation>Elegir una foto del equipo</translation>
    </message>
    <message>
        <source>Kein Foto hinterlegt</source>
        <translation>Sin foto</translation>
    </message>
    <message>
        <source>Ausrichten …</source>
        <translation>Encuadrar …</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Das Foto ließ sich nicht lesen oder speichern und wurde nicht übernommen.</source>
        <translation>No se pudo leer o guardar la foto; no se ha adoptado.</translation>
    </message>
    <message>
        <source>Name des Teleskops</source>
        <translation>Nombre del telescopio</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Anlegen</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Ein Teleskop mit diesem Namen gibt es bereits.</source>
        <translation>Ya existe un telescopio con este nombre.</translation>
    </message>
    <message>
        <source>Angelegt</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Bauart</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Eigene Bauart anlegen</source>
        <translation>Crear un diseño propio</translation>
    </message>
    <message>
        <source>Steht danach bei jedem Teleskop zur Auswahl.</source>
        <translation>Después estará disponible para cada telescopio.</translation>
    </message>
    <message>
        <source>z. B. Refraktor mit justierbarer Fassung</source>
        <translation>p. ej. refractor con celda ajustable</translation>
    </message>
    <message>
        <source>Öffnung (mm)</source>
        <translation>Apertura (mm)</translation>
    </message>
    <message>
        <source>Brennweite (mm)</source>
        <translation>Focal (mm)</translation>
    </message>
    <message>
        <source>Fangspiegel (mm)</source>
        <translation>Espejo secundario (mm)</translation>
    </message>
    <message>
        <source>kleine Achse, wie vom Hersteller angegeben</source>
        <translation>eje menor, según el fabricante</translation>
    </message>
    <message>
        <source>Eigenen Korrektor anlegen</source>
        <translation>Crear un corrector propio</translation>
    </message>
    <message>
        <source>z. B. TS Wynne 3" 0,95×</source>
        <translation>p. ej. TS Wynne 3" 0,95×</translation>
    </message>
    <message>
        <source>Brennweiten-Faktor</source>
        <translation>Factor de focal</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>z. B. Seriennummer oder Umbauten</source>
        <translation>p. ej. número de serie o modificaciones</translation>
    </message>
    <message>
        <source>Arbeitsbereiche</source>
        <translation>Áreas de trabajo</translation>
    </message>
    <message>
        <source>Sekundär- und Hauptspiegel ausrichten</source>
        <translation>Alinear espejo secundario y primario</translation>
    </message>
    <message>
        <source>Flats prüfen</source>
        <translation>Comprobar flats</translation>
    </message>
    <message>
        <source>Helligkeitsverteilung im Bild</source>
        <translation>Distribución del brillo en la imagen</translation>
    </message>
    <message>
        <source>Sterne prüfen</source>
        <translation>Comprobar estrellas</translation>
    </message>
    <message>
        <source>Sternabbildung und Kippung des Sensors</source>
        <translation>Forma de las estrellas e inclinación del sensor</translation>
    </message>
    <message>
        <source>Foto des Teleskops wählen</source>
        <translation>Elegir una foto del telescopio</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Foto ausrichten</source>
        <translation>Encuadrar foto</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Vorhandene Fokus-Presets</source>
        <translation>Presets de enfoque existentes</translation>
    </message>
    <message>
        <source>Ohne Zuordnung lassen</source>
        <translation>Dejar sin asignar</translation>
    </message>
    <message>
        <source>Ja, zuordnen</source>
        <translation>Sí, asignar</translation>
    </message>
    <message>
        <source>Es gibt Fokus-Presets aus der Zeit, in der es noch keine Teleskope gab. Sollen sie zu „%1“ gehören?</source>
        <translation>Hay presets de enfoque de cuando aún no existían telescopios. ¿Deben pertenecer a «%1»?</translation>
    </message>
    <message>
        <source>Verloren geht nichts: Bleiben sie ohne Zuordnung, findest du sie weiterhin unter „Ohne Profil kollimieren“.</source>
        <translation>No se pierde nada: si quedan sin asignar, seguirás encontrándolos en «Colimar sin perfil».</translation>
    </message>
    <message>
        <source>Teleskop entfernen?</source>
        <translation>¿Eliminar telescopio?</translation>
    </message>
    <message>
        <source>„%1“ wird entfernt.</source>
        <translation>Se eliminará «%1».</translation>
    </message>
    <message>
        <source>Mit dem Teleskop verschwinden auch die dazu gespeicherten Daten — Bild, Fokus-Presets und Kollimationen. Das lässt sich nicht rückgängig machen.</source>
        <translation>También desaparece todo lo guardado con él: imagen, presets de enfoque y colimaciones. No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>klarvis::AppContext</name>
    <message>
        <source>Einstellungen werden geladen …</source>
        <translation>Cargando ajustes …</translation>
    </message>
    <message>
        <source>Teleskop-Profile werden geladen …</source>
        <translation>Cargando perfiles de telescopio …</translation>
    </message>
    <message>
        <source>Kameras werden gesucht …</source>
        <translation>Buscando cámaras …</translation>
    </message>
</context>
<context>
    <name>klarvis::CameraController</name>
    <message>
        <source>Kalibrierungszentrum konnte nicht berechnet werden.</source>
        <translation>No se pudo calcular el centro de calibración.</translation>
    </message>
    <message>
        <source>Kamerafehler – bitte Gerät und Verbindung prüfen.</source>
        <translation>Error de cámara – comprueba el dispositivo y la conexión.</translation>
    </message>
</context>
<context>
    <name>klarvis::CollimationController</name>
    <message>
        <source>Preset %1</source>
        <translation>Preajuste %1</translation>
    </message>
</context>
<context>
    <name>klarvis::SupportApiClient</name>
    <message>
        <source>Adresse nicht erlaubt (nur HTTPS): %1</source>
        <translation>Dirección no permitida (solo HTTPS): %1</translation>
    </message>
</context>
<context>
    <name>klarvis::SupportController</name>
    <message>
        <source>Datei nicht gefunden: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>Datei zu groß (max. 5 MB).</source>
        <translation>Archivo demasiado grande (máx. 5 MB).</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>Nur PNG / JPEG erlaubt (erkannt: %1).</source>
        <translation>Solo se permiten PNG / JPEG (detectado: %1).</translation>
    </message>
</context>
</TS>
