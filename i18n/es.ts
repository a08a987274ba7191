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
        <source>Neues Teleskop</source>
        <translation>Nuevo telescopio</translation>
    </message>
    <message>
        <source>Ohne Profil kollimieren</source>
        <translation>Colimar sin perfil</translation>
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
    <name>SettingsPanel</name>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Handbuch</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Online-Dokumentation im Browser öffnen</source>
        <translation>Abrir la documentación en línea en el navegador</translation>
    </message>
    <message>
        <source>Über klarVis — Build-Info anzeigen</source>
        <translation>Acerca de klarVis — mostrar información de compilación</translation>
    </message>
    <message>
        <source>Kamera-Profil</source>
        <translation>Perfil de cámara</translation>
    </message>
    <message>
        <source>Keine Kamera ausgewählt</source>
        <translation>Ninguna cámara seleccionada</translation>
    </message>
    <message>
        <source>ohne Teleskop</source>
        <translation>sin telescopio</translation>
    </message>
    <message>
        <source>Kameraeinstellungen wiederherstellen</source>
        <translation>Restaurar ajustes de cámara</translation>
    </message>
    <message>
        <source>Kalibrierung wiederherstellen</source>
        <translation>Restaurar calibración</translation>
    </message>
    <message>
        <source>Gespeicherte Bildmitte:</source>
        <translation>Centro de imagen guardado:</translation>
    </message>
    <message>
        <source>noch nicht gespeichert</source>
        <translation>aún no guardado</translation>
    </message>
    <message>
        <source>Profil aktualisieren</source>
        <translation>Actualizar perfil</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Dunkles Design (Dark Mode)</source>
        <translation>Tema oscuro (Dark Mode)</translation>
    </message>
    <message>
        <source>Sprache / Language</source>
        <translation>Idioma / Sprache</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Paneles</translation>
    </message>
    <message>
        <source>Kamera-Einstellungen (links)</source>
        <translation>Ajustes de cámara (izquierda)</translation>
    </message>
    <message>
        <source>Bestimmt nur den Zustand beim App-Start. Während der Session lässt sich das Panel weiter per Pfeil ein-/ausklappen.</source>
        <translation>Solo determina el estado al iniciar la aplicación. Durante la sesión el panel se puede seguir plegando y desplegando con la flecha.</translation>
    </message>
    <message>
        <source>Ein-/Ausklappen merken</source>
        <translation>Recordar plegado/desplegado</translation>
    </message>
    <message>
        <source>Parametergruppen mit einem Pfeil vor der Überschrift lassen sich ein- und ausklappen. Ist die Option an, bleibt dieser Zustand beim Beenden erhalten; ist sie aus, starten alle Gruppen wieder im Vorgabezustand.</source>
        <translation>Los grupos de parámetros con una flecha delante del título se pueden plegar y desplegar. Con la opción activada, ese estado se conserva al salir; desactivada, todos los grupos vuelven a empezar en su estado predeterminado.</translation>
    </message>
    <message>
        <source>Markierungen (rechts)</source>
        <translation>Marcas (derecha)</translation>
    </message>
    <message>
        <source>Tooltips anzeigen</source>
        <translation>Mostrar descripciones emergentes</translation>
    </message>
    <message>
        <source>Zoom-Regler anzeigen</source>
        <translation>Mostrar control de zoom</translation>
    </message>
    <message>
        <source>Blendet den Zoom-Regler unten mittig über dem Bild ein/aus.</source>
        <translation>Muestra u oculta el control de zoom abajo en el centro sobre la imagen.</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Zielordner</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Nicht festgelegt</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Ordner wählen…</source>
        <translation>Elegir carpeta…</translation>
    </message>
    <message>
        <source>Markierungen einschließen</source>
        <translation>Incluir marcas</translation>
    </message>
    <message>
        <source>Fadenkreuz und Messkreise im Screenshot mit aufnehmen.</source>
        <translation>Incluir la retícula y los círculos de medición en la captura.</translation>
    </message>
    <message>
        <source>Fokus-Presets</source>
        <translation>Preajustes de enfoque</translation>
    </message>
    <message>
        <source>Markierungen mit speichern</source>
        <translation>Guardar también las marcas</translation>
    </message>
    <message>
        <source>Beim Anlegen eines Fokus-Preset werden Kreise und Fadenkreuz mit gespeichert
und beim Anfahren wiederhergestellt. Aus = nur Fokuswert wird angefahren.</source>
        <translation>Al crear un preajuste de enfoque se guardan también los círculos y la retícula
y se restauran al aplicarlo. Desactivado = solo se aplica el valor de enfoque.</translation>
    </message>
    <message>
        <source>Fokuswert mit anzeigen</source>
        <translation>Mostrar valor de enfoque</translation>
    </message>
    <message>
        <source>Im Overlay-Chip wird der gespeicherte Fokuswert (f=NNN) eingeblendet.</source>
        <translation>El valor de enfoque guardado (f=NNN) se muestra en la etiqueta sobre la imagen.</translation>
    </message>
    <message>
        <source>Presets beim Start wiederherstellen</source>
        <translation>Restaurar preajustes al iniciar</translation>
    </message>
    <message>
        <source>Fokus-Presets bleiben über das Beenden hinaus erhalten, getrennt je Teleskop-Profil.
Aus = die Presets gelten nur für die laufende Sitzung und werden beim
Abschalten von der Platte entfernt.</source>
        <translation>Los preajustes de enfoque se conservan al cerrar la aplicación, por separado para cada perfil de telescopio.
Desactivado = los preajustes solo valen para la sesión actual y se borran
del disco al desactivar la opción.</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Soporte y comentarios</translation>
    </message>
    <message>
        <source>BETA-TESTER</source>
        <translation>BETA TESTER</translation>
    </message>
    <message>
        <source>Du bist als Beta-Tester freigeschaltet — danke fürs Testen!</source>
        <translation>Estás habilitado como beta tester — ¡gracias por probar!</translation>
    </message>
    <message>
        <source>Probleme? Feedback? Wir hören zu — schick uns einen Bug-Report.</source>
        <translation>¿Problemas? ¿Comentarios? Te escuchamos — envíanos un informe de error.</translation>
    </message>
    <message>
        <source>Aktuell installierte Version: %1 (Beta).</source>
        <translation>Versión instalada actualmente: %1 (Beta).</translation>
    </message>
    <message>
        <source>Aktuell installierte Version: %1.</source>
        <translation>Versión instalada actualmente: %1.</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Bug-Reports sind serverseitig vorübergehend deaktiviert.</source>
        <translation>Los informes de error están desactivados temporalmente en el servidor.</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Feature-Vorschläge sind serverseitig vorübergehend deaktiviert.</source>
        <translation>Las sugerencias de funciones están desactivadas temporalmente en el servidor.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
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
    <name>TelescopeScreen</name>
    <message>
        <source>Kollimieren</source>
        <translation>Colimar</translation>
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
