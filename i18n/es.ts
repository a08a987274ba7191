<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>klarVis</source>
        <translation>klarVis</translation>
    </message>
    <message>
        <source>Orvantis — präzise Kamerakollimation</source>
        <translation>Orvantis — colimación precisa con cámara</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>Commit:</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Compilación:</translation>
    </message>
    <message>
        <source>Was ist neu?</source>
        <translation>¿Qué hay de nuevo?</translation>
    </message>
    <message>
        <source>Nutzungsbedingungen</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <source>Datenschutz</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>AppearanceColumn</name>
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
</context>
<context>
    <name>Authenticode</name>
    <message>
        <source>Datei ist nicht signiert</source>
        <translation>el archivo no está firmado</translation>
    </message>
    <message>
        <source>Signaturpruefung fehlgeschlagen (0x%1)</source>
        <translation>la comprobación de la firma ha fallado (0x%1)</translation>
    </message>
    <message>
        <source>Zertifikat ist abgelaufen</source>
        <translation>el certificado ha caducado</translation>
    </message>
    <message>
        <source>Zertifikatskette endet nicht bei einer vertrauten Stelle</source>
        <translation>la cadena de certificados no termina en una autoridad de confianza</translation>
    </message>
    <message>
        <source>Signatur passt nicht zum Inhalt der Datei</source>
        <translation>la firma no coincide con el contenido del archivo</translation>
    </message>
    <message>
        <source>Aussteller der Signatur nicht lesbar</source>
        <translation>no se pudo leer el firmante de la firma</translation>
    </message>
    <message>
        <source>signiert von &quot;%1&quot;, erwartet wird &quot;%2&quot;</source>
        <translation>firmado por &quot;%1&quot;, se esperaba &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>BlobParameterSection</name>
    <message>
        <source>Blob-Parameter</source>
        <translation>Parámetros de blob</translation>
    </message>
    <message>
        <source>Min Threshold</source>
        <translation>Umbral mín.</translation>
    </message>
    <message>
        <source>Untere Helligkeits-Grenze für die Punkt-Erkennung. Pixel darunter werden ignoriert.</source>
        <translation>Límite inferior de brillo para la detección de puntos. Los píxeles por debajo se ignoran.</translation>
    </message>
    <message>
        <source>Max Threshold</source>
        <translation>Umbral máx.</translation>
    </message>
    <message>
        <source>Obere Helligkeits-Grenze für die Punkt-Erkennung. Pixel darüber werden ignoriert.</source>
        <translation>Límite superior de brillo para la detección de puntos. Los píxeles por encima se ignoran.</translation>
    </message>
    <message>
        <source>Filter Area</source>
        <translation>Filtrar área</translation>
    </message>
    <message>
        <source>Filtert erkannte Punkte nach Größe. Schließt zu kleine oder zu große Flecken aus.</source>
        <translation>Filtra los puntos detectados por tamaño. Excluye manchas demasiado pequeñas o demasiado grandes.</translation>
    </message>
    <message>
        <source>Min Area</source>
        <translation>Área mín.</translation>
    </message>
    <message>
        <source>Kleinste bzw. größte erlaubte Pixelfläche eines erkannten Punkts.</source>
        <translation>Área mínima o máxima en píxeles permitida para un punto detectado.</translation>
    </message>
    <message>
        <source>Max Area</source>
        <translation>Área máx.</translation>
    </message>
    <message>
        <source>Filter Circularity</source>
        <translation>Filtrar circularidad</translation>
    </message>
    <message>
        <source>Filtert nach Rundheit. Verhindert dass kantige oder unförmige Flecken erkannt werden.</source>
        <translation>Filtra por redondez. Evita que se detecten manchas angulosas o irregulares.</translation>
    </message>
    <message>
        <source>Min Circularity</source>
        <translation>Circularidad mín.</translation>
    </message>
    <message>
        <source>Wie rund ein Punkt mindestens sein muss. 0 = beliebig, 100 = perfekt rund. Falls keine Zentriermarken erkannt werden, kann dieser Regler etwas verkleinert werden — z.B. auf 80.</source>
        <translation>Lo redondo que debe ser un punto como mínimo. 0 = cualquiera, 100 = perfectamente redondo. Si no se detectan marcas de centrado, reduzca un poco este control, p. ej. a 80.</translation>
    </message>
    <message>
        <source>Filter Inertia</source>
        <translation>Filtrar inercia</translation>
    </message>
    <message>
        <source>Filtert nach Form-Symmetrie. Schließt langgestreckte oder elliptische Flecken aus.</source>
        <translation>Filtra por simetría de forma. Excluye manchas alargadas o elípticas.</translation>
    </message>
    <message>
        <source>Min Inertia</source>
        <translation>Inercia mín.</translation>
    </message>
    <message>
        <source>Wie symmetrisch ein Punkt mindestens sein muss. 0 = beliebig, 100 = perfekt symmetrisch.</source>
        <translation>Lo simétrico que debe ser un punto como mínimo. 0 = cualquiera, 100 = perfectamente simétrico.</translation>
    </message>
    <message>
        <source>Auf Standard zurücksetzen</source>
        <translation>Restaurar valores por defecto</translation>
    </message>
    <message>
        <source>Setzt alle Blob-Parameter auf die Werksvorgaben zurück.</source>
        <translation>Restablece todos los parámetros de blob a los valores de fábrica.</translation>
    </message>
</context>
<context>
    <name>BugReportDialog</name>
    <message>
        <source>Bug melden</source>
        <translation>Informar de un error</translation>
    </message>
    <message>
        <source>Vielen Dank fürs Helfen! Der Report geht direkt an den Support.</source>
        <translation>¡Gracias por ayudar! El informe va directamente al soporte.</translation>
    </message>
    <message>
        <source>Kurz: was ist passiert?</source>
        <translation>En pocas palabras: ¿qué ha pasado?</translation>
    </message>
    <message>
        <source>Reproschritte, erwartetes vs. tatsächliches Verhalten …</source>
        <translation>Pasos para reproducirlo, comportamiento esperado frente al real…</translation>
    </message>
    <message>
        <source>Feature vorschlagen</source>
        <translation>Sugerir una función</translation>
    </message>
    <message>
        <source>Welche Funktion wünschst du dir? Erzähl uns von deiner Idee.</source>
        <translation>¿Qué función te gustaría? Cuéntanos tu idea.</translation>
    </message>
    <message>
        <source>Kurz: was soll klarVis können?</source>
        <translation>En pocas palabras: ¿qué debería hacer klarVis?</translation>
    </message>
    <message>
        <source>Was würdest du gerne tun? Wie würde es deinem Workflow helfen?</source>
        <translation>¿Qué te gustaría hacer? ¿Cómo ayudaría a tu flujo de trabajo?</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>Flujo de trabajo</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>No se pudo cargar el archivo.</translation>
    </message>
    <message>
        <source>Screenshot auswählen</source>
        <translation>Elegir captura de pantalla</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bitte keine sensiblen Daten (Passwörter, persönliche Adressen) in der Beschreibung. Der Report wird vom Support gelesen + ggf. lange aufbewahrt.</source>
        <translation>No incluyas datos sensibles (contraseñas, direcciones personales) en la descripción. El soporte lee el informe y puede conservarlo durante mucho tiempo.</translation>
    </message>
    <message>
        <source>Titel *</source>
        <translation>Título *</translation>
    </message>
    <message>
        <source>Kategorie *</source>
        <translation>Categoría *</translation>
    </message>
    <message>
        <source>(bitte wählen)</source>
        <translation>(elige una)</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>min. %1 Zeichen (noch %2)</source>
        <translation>mín. %1 caracteres (faltan %2)</translation>
    </message>
    <message>
        <source>Screenshot (optional, max. 5 MB, PNG/JPEG)</source>
        <translation>Captura de pantalla (opcional, máx. 5 MB, PNG/JPEG)</translation>
    </message>
    <message>
        <source>Anderen Screenshot wählen</source>
        <translation>Elegir otra captura</translation>
    </message>
    <message>
        <source>Datei auswählen…</source>
        <translation>Elegir archivo…</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Aktuelles Log mitschicken (anonymisiert)</source>
        <translation>Adjuntar el registro actual (anonimizado)</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Vielen Dank! Dein Feature-Vorschlag wurde erfasst.</source>
        <translation>¡Gracias! Tu sugerencia se ha registrado.</translation>
    </message>
    <message>
        <source>Vielen Dank! Der Bug-Report wurde erfasst.</source>
        <translation>¡Gracias! El informe de error se ha registrado.</translation>
    </message>
</context>
<context>
    <name>CalibrationPane</name>
    <message>
        <source>n. def.</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>exzellent</source>
        <translation>excelente</translation>
    </message>
    <message>
        <source>gut</source>
        <translation>bueno</translation>
    </message>
    <message>
        <source>brauchbar</source>
        <translation>utilizable</translation>
    </message>
    <message>
        <source>ungenau</source>
        <translation>impreciso</translation>
    </message>
    <message>
        <source>größte Lücke %1°</source>
        <translation>mayor hueco %1°</translation>
    </message>
    <message>
        <source>oval</source>
        <translation>ovalado</translation>
    </message>
    <message>
        <source>Dreikant</source>
        <translation>trilobulado</translation>
    </message>
    <message>
        <source>Vierkant</source>
        <translation>tetralobulado</translation>
    </message>
    <message>
        <source>%1-Kant</source>
        <translation>%1 lóbulos</translation>
    </message>
    <message>
        <source>Die Bahn ist oval (2. Ordnung). Typische Ursachen: gekippte Rotationsachse oder unrunde Passung.</source>
        <translation>La trayectoria es ovalada (2.º orden). Causas típicas: eje de rotación inclinado o un ajuste no redondo.</translation>
    </message>
    <message>
        <source>Die Bahn zeigt einen Dreikant (3. Ordnung) — die klassische Signatur eines Bauteils, das im Dreibacken-Futter gespannt und gedreht wurde.</source>
        <translation>La trayectoria muestra una forma trilobulada (3.er orden): la firma clásica de una pieza sujeta y torneada en un plato de tres garras.</translation>
    </message>
    <message>
        <source>Die Bahn zeigt einen Vierkant (4. Ordnung) — typisch für ein Vierbacken-Futter oder eine geschlitzte Spannzange.</source>
        <translation>La trayectoria muestra una forma tetralobulada (4.º orden): típica de un plato de cuatro garras o de una pinza ranurada.</translation>
    </message>
    <message>
        <source>Die Bahn zeigt einen %1-Kant (%1. Ordnung) — meist von der Spannvorrichtung, etwa einer Spannzange mit %1 Schlitzen.</source>
        <translation>La trayectoria muestra una forma de %1 lóbulos (orden %1): normalmente del dispositivo de sujeción, p. ej. una pinza con %1 ranuras.</translation>
    </message>
    <message>
        <source>Die Bahn zeigt eine Welligkeit %1. Ordnung — bei so hohen Ordnungen meist Rattermarken aus der Bearbeitung.</source>
        <translation>La trayectoria muestra una ondulación de orden %1: con órdenes tan altos suelen ser marcas de vibración del mecanizado.</translation>
    </message>
    <message>
        <source>Mit weniger als fünf Messpunkten lässt sich die Genauigkeit nicht beziffern: Formabweichungen sind nicht von Messrauschen zu trennen und verschieben den Mittelpunkt unbemerkt. Das Zentrum ist als Näherung verwendbar.</source>
        <translation>Con menos de cinco puntos de medición no se puede cuantificar la precisión: las desviaciones de forma no se pueden separar del ruido de medición y desplazan el centro sin que se note. El centro es utilizable como aproximación.</translation>
    </message>
    <message>
        <source>Die Messpunkte decken den Umlauf nicht gleichmäßig ab — bitte über den vollen Kreis verteilen. Formfehler mitteln sich sonst nicht heraus.</source>
        <translation>Los puntos de medición no cubren la vuelta de forma uniforme: distribúyalos por todo el círculo. De lo contrario, los errores de forma no se compensan.</translation>
    </message>
    <message>
        <source>Die Streuung ist zufällig verteilt — mehr Frames pro Position oder mehr Messpunkte verbessern das Ergebnis.</source>
        <translation>La dispersión es aleatoria: más fotogramas por posición o más puntos de medición mejoran el resultado.</translation>
    </message>
    <message>
        <source>Das ist Form, kein Messfehler: neu messen ändert daran nichts, und der Mittelpunkt bleibt davon unberührt.</source>
        <translation>Es forma, no un error de medición: volver a medir no cambia nada y el centro no se ve afectado.</translation>
    </message>
    <message>
        <source>Position %1 von %2</source>
        <translation>Posición %1 de %2</translation>
    </message>
    <message>
        <source>⚠ Kein Zentrum berechenbar – bitte abbrechen und neu starten</source>
        <translation>⚠ No se pudo calcular el centro – cancele y empiece de nuevo</translation>
    </message>
    <message>
        <source>✓ Blob im Sektor – bereit zum Messen</source>
        <translation>✓ Blob en el sector – listo para medir</translation>
    </message>
    <message>
        <source>⟳ Kamera auf Sektor drehen</source>
        <translation>⟳ Gira la cámara hacia el sector</translation>
    </message>
    <message>
        <source>⚠ Kein Bild von der Kamera</source>
        <translation>⚠ No llega imagen de la cámara</translation>
    </message>
    <message>
        <source>⚠ Kein Blob sichtbar</source>
        <translation>⚠ Ningún blob visible</translation>
    </message>
    <message>
        <source>%1 Blobs – bitte einen wählen</source>
        <translation>%1 blobs – elige uno</translation>
    </message>
    <message>
        <source>Position messen</source>
        <translation>Medir posición</translation>
    </message>
    <message>
        <source>Messe… %1 / %2</source>
        <translation>Midiendo… %1 / %2</translation>
    </message>
</context>
<context>
    <name>CalibrationResultSection</name>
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
        <source>Std-Abw.</source>
        <translation>Desv. est.</translation>
    </message>
    <message>
        <source>Messgüte</source>
        <translation>Calidad de la medición</translation>
    </message>
    <message>
        <source>Zentrum ±</source>
        <translation>Centro ±</translation>
    </message>
    <message>
        <source>Winkelabdeckung</source>
        <translation>Cobertura angular</translation>
    </message>
    <message>
        <source>Rundheit</source>
        <translation>Redondez</translation>
    </message>
    <message>
        <source>Detailauswertung</source>
        <translation>Análisis detallado</translation>
    </message>
</context>
<context>
    <name>CalibrationRunControls</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Messpositionen</source>
        <translation>Posiciones de medición</translation>
    </message>
    <message>
        <source>Anzahl Mess-Punkte für die Sensor-Kalibrierung (3–15). Mehr Punkte = robusteres Ergebnis. Bei genau 3 Punkten lässt sich die Standardabweichung nicht bewerten; ab 5 Punkten bestimmt klarVis zusätzlich die Rundheitsform.</source>
        <translation>Número de puntos de medición para la calibración del sensor (3–15). Más puntos = resultado más robusto. Con exactamente 3 puntos no se puede evaluar la desviación estándar; a partir de 5 puntos klarVis determina además la forma de redondez.</translation>
    </message>
    <message>
        <source>Weniger als 6 Messpunkte: Formabweichungen wie ein Dreikant sind dann nicht erkennbar und verschieben den berechneten Mittelpunkt. Die angezeigte Genauigkeit ist in diesem Fall zu optimistisch. Klicken für Details im Handbuch.</source>
        <translation>Menos de 6 puntos de medición: las desviaciones de forma, como una forma trilobulada, no se pueden detectar y desplazan el centro calculado. La precisión mostrada es en este caso demasiado optimista. Haz clic para ver detalles en el manual.</translation>
    </message>
    <message>
        <source>Frames / Position</source>
        <translation>Fotogramas / posición</translation>
    </message>
    <message>
        <source>Wie viele Bilder pro Mess-Punkt gemittelt werden. Mehr Frames glätten das Rauschen, dauert aber länger.</source>
        <translation>Cuántas imágenes se promedian por punto de medición. Más fotogramas reducen el ruido, pero tardan más.</translation>
    </message>
    <message>
        <source>Kalibrierung läuft…</source>
        <translation>Calibración en curso…</translation>
    </message>
    <message>
        <source>Kalibrierung starten</source>
        <translation>Iniciar calibración</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CameraProfileColumn</name>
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
</context>
<context>
    <name>CameraSettingsPane</name>
    <message>
        <source>Kamera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Bildgröße und Bildrate aus den von der Kamera unterstützten Modi. Nur im gestoppten Zustand änderbar. Die Kalibrierung wird pro Auflösung gespeichert und beim Verbinden dieser Auflösung wiederhergestellt.</source>
        <translation>Tamaño de imagen y velocidad de fotogramas de los modos que admite la cámara. Solo se puede cambiar con la cámara detenida. La calibración se guarda por resolución y se restaura al conectar con esa resolución.</translation>
    </message>
    <message>
        <source>Kamera-Eigenschaften</source>
        <translation>Propiedades de la cámara</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Wie lange der Sensor pro Frame Licht sammelt. Länger = heller, aber empfindlicher für Bewegung. AUTO = Treiber wählt selbst.</source>
        <translation>Tiempo durante el que el sensor recoge luz en cada fotograma. Más largo = más claro, pero más desenfoque por movimiento. AUTO = decide el controlador.</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Verschiebt das ganze Bild heller oder dunkler, ohne die Belichtung zu ändern. Praktisch um Schatten anzuheben.</source>
        <translation>Aclara u oscurece toda la imagen sin cambiar la exposición. Útil para levantar las sombras.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Spreizt helle und dunkle Bereiche auseinander. Feine Strukturen werden sichtbarer, das Rauschen aber auch.</source>
        <translation>Separa las zonas claras de las oscuras. Los detalles finos se ven mejor, pero también el ruido.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Wie kräftig die Farben sind. 0 = Schwarz-Weiß, hoch = bunter. Hat keinen Effekt auf Mono-Kameras.</source>
        <translation>Intensidad de los colores. 0 = blanco y negro, alto = más saturado. No afecta a las cámaras monocromas.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Verstärkt das Sensorsignal nach der Belichtung. Heller bei kurzer Belichtung, dafür mehr Rauschen — entspricht &apos;ISO&apos; bei Astrokameras.</source>
        <translation>Amplifica la señal del sensor tras la exposición. Más brillo con exposiciones cortas, pero más ruido; equivale al &apos;ISO&apos; de las cámaras astronómicas.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Stellt die Linse manuell ein. Bei den meisten USB-Webcams: Wert 0 = Autofokus.</source>
        <translation>Posición manual de la lente. En la mayoría de las webcams USB: valor 0 = autoenfoque.</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Zentrum &amp; Ansicht</source>
        <translation>Centro y vista</translation>
    </message>
    <message>
        <source>Zentrum gesperrt – klicken zum Entsperren</source>
        <translation>Centro bloqueado: haz clic para desbloquear</translation>
    </message>
    <message>
        <source>Zentrum entsperrt – klicken zum Sperren</source>
        <translation>Centro desbloqueado: haz clic para bloquear</translation>
    </message>
    <message>
        <source>Zentrum X</source>
        <translation>Centro X</translation>
    </message>
    <message>
        <source>X-Position des Bildmittelpunkts in Pixeln. Bezugspunkt für alle Overlay-Kreise und das Fadenkreuz. Hier können auch Zentrierwerte anderer Hersteller eingegeben werden (bspw. OCAL).</source>
        <translation>Posición X del centro de la imagen en píxeles. Punto de referencia de todos los círculos y de la retícula. Aquí también se pueden introducir valores de centrado de otras herramientas (p. ej. OCAL).</translation>
    </message>
    <message>
        <source>Zentrum Y</source>
        <translation>Centro Y</translation>
    </message>
    <message>
        <source>Y-Position des Bildmittelpunkts in Pixeln. Bezugspunkt für alle Overlay-Kreise und das Fadenkreuz. Hier können auch Zentrierwerte anderer Hersteller eingegeben werden (bspw. OCAL).</source>
        <translation>Posición Y del centro de la imagen en píxeles. Punto de referencia de todos los círculos y de la retícula. Aquí también se pueden introducir valores de centrado de otras herramientas (p. ej. OCAL).</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Verschiebt die Overlays relativ zum Bildmittelpunkt — z.B. wenn die Optik nicht zentriert auf dem Sensor sitzt. Nicht nötig wenn die Kamera mit Optik kalibriert wurde — dann sollten die Werte 0 sein.</source>
        <translation>Desplaza las superposiciones respecto al centro de la imagen, p. ej. cuando la óptica no está centrada sobre el sensor. No es necesario si se calibró la cámara con la óptica; entonces los valores deberían ser 0.</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Desplazamiento X</translation>
    </message>
    <message>
        <source>Horizontale bzw. vertikale Verschiebung der Overlays gegen das Zentrum, in Pixeln.</source>
        <translation>Desplazamiento horizontal o vertical de las superposiciones respecto al centro, en píxeles.</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Desplazamiento Y</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Bildvergrößerung in der Anzeige. 0 = volle Höhe ohne Beschneidung, 100 = maximaler Zoom. Mausrad und Pinch zoomen parallel.</source>
        <translation>Ampliación de la vista. 0 = altura completa sin recorte, 100 = zoom máximo. La rueda del ratón y el gesto de pellizco también hacen zoom.</translation>
    </message>
    <message>
        <source>Bildmitte übernehmen?</source>
        <translation>¿Guardar el centro de la imagen?</translation>
    </message>
    <message>
        <source>Nicht speichern</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Die eingestellte Bildmitte gilt zunächst nur für diese Sitzung. Soll sie gespeichert und beim nächsten Verbinden dieser Kamera wiederhergestellt werden?</source>
        <translation>El centro de imagen ajustado solo se aplica a esta sesión. ¿Guardarlo y restaurarlo la próxima vez que se conecte esta cámara?</translation>
    </message>
    <message>
        <source>Die eingestellte Bildmitte gilt zunächst nur für diese Sitzung. Soll sie zu „%1“ gespeichert und beim nächsten Verbinden dieser Kamera wiederhergestellt werden?</source>
        <translation>El centro de imagen ajustado solo se aplica a esta sesión. ¿Guardarlo en «%1» y restaurarlo la próxima vez que se conecte esta cámara?</translation>
    </message>
    <message>
        <source>Zentrum %1 / %2  ·  %3</source>
        <translation>Centro %1 / %2  ·  %3</translation>
    </message>
    <message>
        <source>Von Hand eingestellt — der Wert gilt weiterhin nicht als kalibriert.</source>
        <translation>Ajustado a mano: el valor sigue sin contar como calibrado.</translation>
    </message>
</context>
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
    <name>CircleSettingsRow</name>
    <message>
        <source>Kreis %1</source>
        <translation>Círculo %1</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Stil</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Durchgehend</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Gestrichelt</source>
        <translation>Discontinua</translation>
    </message>
    <message>
        <source>Gepunktet</source>
        <translation>Punteada</translation>
    </message>
    <message>
        <source>Strich-Punkt</source>
        <translation>Raya-punto</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>ColorInputs</name>
    <message>
        <source>Hex</source>
        <translation>Hexadecimal</translation>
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
    <message>
        <source>Hilf uns das zu fixen — schick uns die Crash-Info.</source>
        <translation>Ayúdanos a solucionarlo: envíanos la información del fallo.</translation>
    </message>
    <message>
        <source>Wir haben einen Crash-Bericht gespeichert. Der Bericht enthält:

• Was schiefgegangen ist (Fehlercode + Modul)
• Die letzten Log-Zeilen vor dem Absturz (anonymisiert)
• App-Version und Build-Info

E-Mail-Adressen und dein Benutzerordner werden vor dem Senden unkenntlich gemacht.</source>
        <translation>Hemos guardado un informe del fallo. El informe contiene:

• Qué ha fallado (código de error + módulo)
• Las últimas líneas del registro antes del fallo (anonimizadas)
• Versión de la aplicación e información de compilación

Las direcciones de correo y tu carpeta personal se ocultan antes del envío.</translation>
    </message>
    <message>
        <source>Crash-Details anzeigen</source>
        <translation>Mostrar detalles del fallo</translation>
    </message>
    <message>
        <source>Mit Beschreibung</source>
        <translation>Con descripción</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>DataNoticeBanner</name>
    <message>
        <source>Deine Einstellungen ließen sich nicht lesen. Es gilt der Stand aus der Sicherungskopie vom %1.</source>
        <translation>No se pudieron leer tus ajustes. Se aplica el estado de la copia de seguridad del %1.</translation>
    </message>
    <message>
        <source>Deine Einstellungen ließen sich nicht lesen. Es gilt der Stand aus der Sicherungskopie.</source>
        <translation>No se pudieron leer tus ajustes. Se aplica el estado de la copia de seguridad.</translation>
    </message>
    <message>
        <source>Die Datei deiner Einstellungen fehlte. Sie wurden aus der Sicherungskopie vom %1 wiederhergestellt.</source>
        <translation>Faltaba el archivo de tus ajustes. Se restauraron desde la copia de seguridad del %1.</translation>
    </message>
    <message>
        <source>Die Datei deiner Einstellungen fehlte. Sie wurden aus der Sicherungskopie wiederhergestellt.</source>
        <translation>Faltaba el archivo de tus ajustes. Se restauraron desde la copia de seguridad.</translation>
    </message>
    <message>
        <source>Deine Einstellungen und ihre Sicherungskopie ließen sich nicht lesen. Es gelten die Vorgabewerte.</source>
        <translation>No se pudieron leer ni tus ajustes ni su copia de seguridad. Se aplican los valores predeterminados.</translation>
    </message>
    <message>
        <source>Deine Einstellungen ließen sich nur teilweise lesen. Was nicht lesbar war, hat seinen Vorgabewert.</source>
        <translation>Tus ajustes solo se pudieron leer en parte. Lo que no se pudo leer tiene su valor predeterminado.</translation>
    </message>
    <message>
        <source>Die Sicherungskopie deiner Einstellungen ließ sich nicht lesen. Deine Einstellungen selbst sind vollständig und gelten weiter.</source>
        <translation>No se pudo leer la copia de seguridad de tus ajustes. Tus ajustes en sí están completos y siguen vigentes.</translation>
    </message>
    <message>
        <source>Die Liste deiner Teleskope ließ sich nur teilweise lesen. Was nicht lesbar war, fehlt in der Liste.</source>
        <translation>La lista de tus telescopios solo se pudo leer en parte. Lo que no se pudo leer falta en la lista.</translation>
    </message>
    <message>
        <source>Die Liste deiner eigenen Bauarten ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Auswahl.</source>
        <translation>La lista de tus propios diseños de telescopio no se pudo leer por completo. Lo que no se pudo leer falta en la selección.</translation>
    </message>
    <message>
        <source>Die Liste deiner eigenen Korrektoren ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Auswahl.</source>
        <translation>La lista de tus propios correctores no se pudo leer por completo. Lo que no se pudo leer falta en la selección.</translation>
    </message>
    <message>
        <source>Eine Datei deiner Fokus-Presets ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Liste.</source>
        <translation>Un archivo de tus preajustes de enfoque no se pudo leer por completo. Lo que no se pudo leer falta en la lista.</translation>
    </message>
    <message>
        <source>Eine Kopie der Datei liegt unter:</source>
        <translation>Hay una copia del archivo en:</translation>
    </message>
    <message>
        <source>Kopien der Dateien liegen unter:</source>
        <translation>Hay copias de los archivos en:</translation>
    </message>
    <message>
        <source>Es ließ sich keine Kopie anlegen. Die Datei bleibt unverändert, bis sie beiseitegelegt werden kann:</source>
        <translation>No se pudo crear ninguna copia. El archivo se queda sin cambios hasta que se pueda apartar:</translation>
    </message>
    <message>
        <source>Verstanden</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Die andere Fassung liegt unter:</source>
        <translation>La otra versión está en:</translation>
    </message>
    <message>
        <source>Die Datei „crash.txt“ ist kein Absturzbericht, den das Programm anbieten darf: Sie hat einen zweiten Namen, ist eine Verknüpfung oder enthält keinen Bericht. Sie wurde beiseitegelegt und wird nicht gesendet.</source>
        <translation>El archivo «crash.txt» no es un informe de fallo que el programa pueda ofrecer: tiene un segundo nombre, es un enlace o no contiene ningún informe. Se ha apartado y no se enviará.</translation>
    </message>
    <message>
        <source>Die Datei liegt jetzt unter:</source>
        <translation>El archivo está ahora en:</translation>
    </message>
    <message>
        <source>Wo KlarVis %1 speichert, lag keine gewöhnliche Datei, sondern eine Verknüpfung oder ein anderer Eintrag. KlarVis hat ihn beiseitegelegt, ohne ihm zu folgen, und die Datei neu gespeichert.</source>
        <translation>Donde KlarVis guarda %1 no había un archivo normal, sino un enlace u otra entrada. KlarVis la apartó sin seguirla y volvió a guardar el archivo.</translation>
    </message>
    <message>
        <source>deine Einstellungen</source>
        <translation>tus ajustes</translation>
    </message>
    <message>
        <source>die Liste deiner Teleskope</source>
        <translation>la lista de tus telescopios</translation>
    </message>
    <message>
        <source>die Liste deiner eigenen Korrektoren</source>
        <translation>la lista de tus propios correctores</translation>
    </message>
    <message>
        <source>die Liste deiner eigenen Bauarten</source>
        <translation>la lista de tus propios tipos de construcción</translation>
    </message>
    <message>
        <source>deine Fokus-Presets</source>
        <translation>tus preajustes de enfoque</translation>
    </message>
    <message>
        <source>eine Datei</source>
        <translation>un archivo</translation>
    </message>
    <message>
        <source>Der Eintrag liegt jetzt unter:</source>
        <translation>La entrada está ahora en:</translation>
    </message>
    <message>
        <source>Ein anderes Programm hat %1 geändert, während KlarVis lief. KlarVis hat seinen Stand gespeichert und die Fassung des anderen Programms aufbewahrt. Sie zeigt die Datei so, wie das andere Programm sie hinterlassen hat, ohne das, was du zuletzt in KlarVis geändert hast. Um eine Änderung daraus zu übernehmen, nimm sie in KlarVis selbst vor. Kopiere die Fassung nicht an die Stelle der Datei: Was du zuletzt in KlarVis geändert hast, ginge verloren.</source>
        <translation>Otro programa modificó %1 mientras KlarVis estaba en marcha. KlarVis guardó su propio estado y conservó la versión del otro programa. Esta muestra el archivo tal como lo dejó el otro programa, sin lo último que cambiaste en KlarVis. Para adoptar un cambio de ella, hazlo en el propio KlarVis. No copies la versión conservada en el lugar del archivo: se perdería lo último que cambiaste en KlarVis.</translation>
    </message>
    <message>
        <source>Beim Abschalten von „Presets beim Start wiederherstellen“ hat KlarVis die Datei deiner Fokus-Presets entfernt. Ein anderes Programm hatte sie geändert; seine Fassung ist aufbewahrt. Solange das Wiederherstellen abgeschaltet ist, liest KlarVis keine Preset-Datei, auch keine zurückkopierte. Um ihre Presets zu übernehmen, kopiere die Fassung unter dem Namen der entfernten Datei zurück und schalte das Wiederherstellen wieder ein: KlarVis liest sie dann ein und behält die Presets, die es gerade zeigt.</source>
        <translation>Al desactivar «Restaurar preajustes al iniciar», KlarVis eliminó el archivo de tus preajustes de enfoque. Otro programa lo había modificado; su versión se ha conservado. Mientras la restauración esté desactivada, KlarVis no lee ningún archivo de preajustes, ni siquiera uno copiado de vuelta. Para adoptar sus preajustes, copia la versión conservada de vuelta con el nombre del archivo eliminado y vuelve a activar la restauración: KlarVis la leerá y conservará los preajustes que muestra ahora.</translation>
    </message>
    <message>
        <source>Beim Abschalten von „Presets beim Start wiederherstellen“ lag an der Stelle der Datei deiner Fokus-Presets keine gewöhnliche Datei, sondern eine Verknüpfung oder ein anderer Eintrag. KlarVis hat ihn beiseitegelegt, ohne ihm zu folgen; worauf er zeigt, bleibt unberührt.</source>
        <translation>Al desactivar «Restaurar preajustes al iniciar», donde se guardan tus preajustes de enfoque no había un archivo normal, sino un enlace u otra entrada. KlarVis la apartó sin seguirla; aquello a lo que apunta queda intacto.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es %1 speicherte, und die Datei fehlte danach. KlarVis hat die Fassung davor wieder an ihren Platz gelegt: Was du zuletzt vor dem Beenden geändert hattest, fehlt darin.</source>
        <translation>KlarVis se cerró mientras guardaba %1, y después faltaba el archivo. KlarVis ha vuelto a poner en su sitio la versión anterior: lo último que cambiaste antes del cierre no está en ella.</translation>
    </message>
    <message>
        <source>Der Ordner deiner KlarVis-Daten liegt auf einem Dateisystem, auf dem KlarVis deine Listen nicht vor einem anderen Programm schützen kann: Legt ein anderes Programm eine eigene Fassung einer Liste ab, während KlarVis sie speichert, kann diese Fassung ohne Hinweis verloren gehen. Ändere die Dateien in diesem Ordner nicht mit anderen Programmen, solange KlarVis läuft.</source>
        <translation>La carpeta de tus datos de KlarVis está en un sistema de archivos en el que KlarVis no puede proteger tus listas frente a otro programa: si otro programa deja su propia versión de una lista mientras KlarVis la guarda, esa versión puede perderse sin aviso. No cambies los archivos de esta carpeta con otros programas mientras KlarVis esté abierto.</translation>
    </message>
    <message>
        <source>Der Ordner:</source>
        <translation>La carpeta:</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es %1 speicherte, und die Datei fehlte danach. KlarVis hat die Fassung, die es schon vollständig geschrieben hatte, an ihren Platz gelegt.</source>
        <translation>KlarVis se cerró mientras guardaba %1, y después faltaba el archivo. KlarVis ha puesto en su sitio la versión que ya había escrito por completo.</translation>
    </message>
    <message>
        <source>KlarVis hat beim Start neben der Datei %2 Fassungen für %1 gefunden, die es nicht als seine eigenen nachweisen kann: seine eigenen aus einem abgebrochenen Speichern, Kopien von dir oder Fassungen eines anderen Programms. Sie bleiben, wo sie liegen.</source>
        <translation>Al iniciar, KlarVis encontró junto al archivo %2 versiones para %1 que no pudo demostrar como suyas: suyas de un guardado interrumpido, copias tuyas o versiones de otro programa. Se quedan donde están.</translation>
    </message>
    <message>
        <source>KlarVis hat beim Start neben der Datei eine Fassung für %1 gefunden, die es nicht als seine eigene nachweisen kann: seine eigene aus einem abgebrochenen Speichern, eine Kopie von dir oder die Fassung eines anderen Programms. Sie bleibt, wo sie liegt.</source>
        <translation>Al iniciar, KlarVis encontró junto al archivo una versión para %1 que no pudo demostrar como suya: suya de un guardado interrumpido, una copia tuya o la versión de otro programa. Se queda donde está.</translation>
    </message>
    <message>
        <source>KlarVis hat beim Start neben der Datei für %1 %2 Verknüpfungen oder andere Einträge unter Namen gefunden, unter denen es Fassungen aufbewahrt. KlarVis ist ihnen nicht gefolgt; sie bleiben, wo sie liegen.</source>
        <translation>Al iniciar, KlarVis encontró junto al archivo para %1 %2 enlaces u otras entradas con nombres bajo los que guarda versiones. KlarVis no los siguió; se quedan donde están.</translation>
    </message>
    <message>
        <source>KlarVis hat beim Start neben der Datei für %1 eine Verknüpfung oder einen anderen Eintrag unter einem Namen gefunden, unter dem es Fassungen aufbewahrt. KlarVis ist ihm nicht gefolgt; er bleibt, wo er liegt.</source>
        <translation>Al iniciar, KlarVis encontró junto al archivo para %1 un enlace u otra entrada con un nombre bajo el que guarda versiones. KlarVis no lo siguió; se queda donde está.</translation>
    </message>
    <message>
        <source>Die Fassungen liegen unter:</source>
        <translation>Las versiones están en:</translation>
    </message>
    <message>
        <source>Die Fassung liegt unter:</source>
        <translation>La versión está en:</translation>
    </message>
    <message>
        <source>Die Einträge liegen unter:</source>
        <translation>Las entradas están en:</translation>
    </message>
    <message>
        <source>Der Eintrag liegt unter:</source>
        <translation>La entrada está en:</translation>
    </message>
    <message>
        <source>Beim Entfernen eines Teleskops hat KlarVis die Datei seiner Fokus-Presets gelöscht. Ein anderes Programm hatte sie geändert; seine Fassung ist im Ordner des entfernten Teleskops aufbewahrt. KlarVis liest sie nicht mehr, denn sie gehört zu keinem Teleskop in deiner Liste. Brauchst du sie nicht, kannst du sie mit dem Ordner löschen.</source>
        <translation>Al eliminar un telescopio, KlarVis borró el archivo de sus preajustes de enfoque. Otro programa lo había modificado; su versión se conserva en la carpeta del telescopio eliminado. KlarVis ya no la lee, porque no pertenece a ningún telescopio de tu lista. Si no la necesitas, puedes borrarla junto con la carpeta.</translation>
    </message>
    <message>
        <source>Beim Entfernen eines Teleskops lag an der Stelle der Datei seiner Fokus-Presets keine gewöhnliche Datei, sondern eine Verknüpfung oder ein anderer Eintrag. KlarVis hat ihn im Ordner des entfernten Teleskops beiseitegelegt, ohne ihm zu folgen; worauf er zeigt, bleibt unberührt.</source>
        <translation>Al eliminar un telescopio, en el lugar del archivo de sus preajustes de enfoque no había un archivo normal, sino un enlace u otra entrada. KlarVis la apartó en la carpeta del telescopio eliminado sin seguirla; aquello a lo que apunta queda intacto.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es das Teleskop „%1“ entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste, sein Bild und seine Fokus-Presets sind gelöscht.</source>
        <translation>KlarVis se cerró mientras eliminaba el telescopio «%1». Al iniciar ha terminado de eliminarlo: el telescopio ya no está en la lista, y su imagen y sus preajustes de enfoque están borrados.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es ein Teleskop entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste, sein Bild und seine Fokus-Presets sind gelöscht.</source>
        <translation>KlarVis se cerró mientras eliminaba un telescopio. Al iniciar ha terminado de eliminarlo: el telescopio ya no está en la lista, y su imagen y sus preajustes de enfoque están borrados.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es das Teleskop „%1“ entfernte, bevor es aus der Liste genommen war. Das Teleskop ist mit Bild und Fokus-Presets noch da. Entferne es erneut, wenn du es nicht mehr brauchst.</source>
        <translation>KlarVis se cerró mientras eliminaba el telescopio «%1», antes de quitarlo de la lista. El telescopio sigue ahí, con su imagen y sus preajustes de enfoque. Vuelve a eliminarlo si ya no lo necesitas.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es ein Teleskop entfernte, bevor es aus der Liste genommen war. Das Teleskop ist mit Bild und Fokus-Presets noch da. Entferne es erneut, wenn du es nicht mehr brauchst.</source>
        <translation>KlarVis se cerró mientras eliminaba un telescopio, antes de quitarlo de la lista. El telescopio sigue ahí, con su imagen y sus preajustes de enfoque. Vuelve a eliminarlo si ya no lo necesitas.</translation>
    </message>
    <message>
        <source>Was KlarVis nicht als sein eigenes erkennt, bleibt in seinem Ordner:</source>
        <translation>Lo que KlarVis no reconoce como suyo se queda en su carpeta:</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es das Teleskop „%1“ entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste. Fokus-Presets, die KlarVis nicht als seine eigenen erkennt (etwa aus einem kopierten Datenordner oder von einem anderen Programm geändert), hat es nicht gelöscht: Sie bleiben im Ordner des Teleskops, bis du ihn löschst.</source>
        <translation>KlarVis se cerró mientras eliminaba el telescopio «%1». Al iniciar ha terminado de eliminarlo: el telescopio ya no está en la lista. Los preajustes de enfoque que KlarVis no reconoce como suyos (por ejemplo, de una carpeta de datos copiada o modificados por otro programa) no se han borrado: se quedan en la carpeta del telescopio hasta que la borres.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es ein Teleskop entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste. Fokus-Presets, die KlarVis nicht als seine eigenen erkennt (etwa aus einem kopierten Datenordner oder von einem anderen Programm geändert), hat es nicht gelöscht: Sie bleiben im Ordner des Teleskops, bis du ihn löschst.</source>
        <translation>KlarVis se cerró mientras eliminaba un telescopio. Al iniciar ha terminado de eliminarlo: el telescopio ya no está en la lista. Los preajustes de enfoque que KlarVis no reconoce como suyos (por ejemplo, de una carpeta de datos copiada o modificados por otro programa) no se han borrado: se quedan en la carpeta del telescopio hasta que la borres.</translation>
    </message>
    <message>
        <source>KlarVis hat das Teleskop „%1“ entfernt. Fokus-Presets, die KlarVis nicht als seine eigenen erkennt (etwa von einem anderen Programm geändert oder von dir kopiert), hat es nicht gelöscht: Sie bleiben im Ordner des Teleskops, bis du ihn löschst.</source>
        <translation>KlarVis ha eliminado el telescopio «%1». Los preajustes de enfoque que KlarVis no reconoce como suyos (por ejemplo, modificados por otro programa o copiados por ti) no se han borrado: se quedan en la carpeta del telescopio hasta que la borres.</translation>
    </message>
    <message>
        <source>KlarVis hat das Teleskop „%1“ entfernt, sein Bild und seine Fokus-Presets sind gelöscht. Sein Ordner bleibt, denn darin liegt, was KlarVis nicht als sein eigenes erkennt, etwa eine Kopie von dir. Brauchst du es nicht, kannst du den Ordner löschen.</source>
        <translation>KlarVis ha eliminado el telescopio «%1», y su imagen y sus preajustes de enfoque están borrados. Su carpeta se queda, porque contiene lo que KlarVis no reconoce como suyo, por ejemplo una copia tuya. Si no lo necesitas, puedes borrar la carpeta.</translation>
    </message>
    <message>
        <source>Der Ordner des entfernten Teleskops:</source>
        <translation>La carpeta del telescopio eliminado:</translation>
    </message>
</context>
<context>
    <name>DeleteTelescopeDialog</name>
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
    <name>FeedbackDialog</name>
    <message>
        <source>Sehr unzufrieden</source>
        <translation>Muy insatisfecho</translation>
    </message>
    <message>
        <source>Unzufrieden</source>
        <translation>Insatisfecho</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Gut</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Begeistert</source>
        <translation>Encantado</translation>
    </message>
    <message>
        <source>Schade — was können wir besser machen?</source>
        <translation>Lástima — ¿qué podemos mejorar?</translation>
    </message>
    <message>
        <source>Danke fürs ehrliche Feedback.</source>
        <translation>Gracias por tu opinión sincera.</translation>
    </message>
    <message>
        <source>OK — wo siehst du Luft nach oben?</source>
        <translation>Correcto — ¿qué mejorarías?</translation>
    </message>
    <message>
        <source>Schön zu hören!</source>
        <translation>¡Nos alegra oírlo!</translation>
    </message>
    <message>
        <source>Wow — danke!</source>
        <translation>¡Guau, gracias!</translation>
    </message>
    <message>
        <source>Feedback senden</source>
        <translation>Enviar opinión</translation>
    </message>
    <message>
        <source>Wie gefällt dir klarVis? Deine Bewertung hilft uns weiter.</source>
        <translation>¿Qué te parece klarVis? Tu valoración nos ayuda a mejorar.</translation>
    </message>
    <message>
        <source>Deine Bewertung</source>
        <translation>Tu valoración</translation>
    </message>
    <message>
        <source>Kommentar (optional)</source>
        <translation>Comentario (opcional)</translation>
    </message>
    <message>
        <source>Was gefällt dir? Was würdest du anders machen?</source>
        <translation>¿Qué te gusta? ¿Qué cambiarías?</translation>
    </message>
    <message>
        <source>Vielen Dank für dein Feedback!</source>
        <translation>¡Muchas gracias por tu opinión!</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>FocusPresetChip</name>
    <message>
        <source>Klick: Fokus + Markierungen anfahren
Doppelklick: umbenennen</source>
        <translation>Clic: aplicar enfoque + superposiciones
Doble clic: renombrar</translation>
    </message>
    <message>
        <source>Klick: nur Fokus anfahren
Doppelklick: umbenennen</source>
        <translation>Clic: aplicar solo el enfoque
Doble clic: renombrar</translation>
    </message>
    <message>
        <source>Preset entfernen</source>
        <translation>Eliminar preajuste</translation>
    </message>
    <message>
        <source>Preset mit aktuellem Stand aktualisieren</source>
        <translation>Actualizar el preajuste con los valores actuales</translation>
    </message>
</context>
<context>
    <name>FocusPresetOverlay</name>
    <message>
        <source>Fokus-Preset anlegen</source>
        <translation>Crear preajuste de enfoque</translation>
    </message>
    <message>
        <source>Fokus-Antippen aktiv – ins Bild auf eine Struktur klicken stellt dort scharf.
Klick hier zum Deaktivieren.</source>
        <translation>Enfoque al tocar activo: haz clic en una estructura de la imagen para enfocar allí.
Haz clic aquí para desactivarlo.</translation>
    </message>
    <message>
        <source>Fokus-Antippen aktivieren – danach ins Bild auf eine Struktur klicken, um dort scharfzustellen.</source>
        <translation>Activar el enfoque al tocar: después haz clic en una estructura de la imagen para enfocar allí.</translation>
    </message>
    <message>
        <source>Name (Enter)</source>
        <translation>Nombre (Intro)</translation>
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
        <source>Teleskopliste nicht lesbar</source>
        <translation>No se puede leer la lista de telescopios</translation>
    </message>
    <message>
        <source>Die Liste deiner Teleskope konnte nicht gelesen werden. Sie wurde unverändert beiseitegelegt unter:</source>
        <translation>No se pudo leer la lista de tus telescopios. Se ha apartado sin cambios en:</translation>
    </message>
    <message>
        <source>Die Liste deiner Teleskope konnte nicht gelesen werden und ließ sich nicht beiseitelegen. Sie wird nicht überschrieben.</source>
        <translation>No se pudo leer la lista de tus telescopios ni apartarla. No se sobrescribirá.</translation>
    </message>
    <message>
        <source>Ein neu angelegtes Teleskop beginnt eine neue Liste.</source>
        <translation>Un telescopio nuevo empieza una lista nueva.</translation>
    </message>
    <message>
        <source>Neues Teleskop anlegen</source>
        <translation>Crear un telescopio nuevo</translation>
    </message>
</context>
<context>
    <name>LeftSettingsPanel</name>
    <message>
        <source>Kamera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibración</translation>
    </message>
</context>
<context>
    <name>LegalTextDialog</name>
    <message>
        <source>Nutzungsbedingungen</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <source>Datenschutzerklärung</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Dieser Rechtstext ist noch nicht auf diesem Rechner gespeichert. Bitte verbinde klarVis einmal mit dem Internet, damit er geladen wird.</source>
        <translation>Este texto legal aún no está guardado en este equipo. Conecta klarVis a Internet una vez para que se pueda cargar.</translation>
    </message>
    <message>
        <source>%1 (v%2)</source>
        <translation>%1 (v%2)</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>LogPreviewDialog</name>
    <message>
        <source>Log-Vorschau (so geht es an den Server)</source>
        <translation>Vista previa del registro (así se envía al servidor)</translation>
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
    <message>
        <source>Bild steht still – Kamera liefert unregelmäßig</source>
        <translation>Imagen congelada – la cámara entrega de forma irregular</translation>
    </message>
    <message>
        <source>Kamera liefert unregelmäßig</source>
        <translation>La cámara entrega de forma irregular</translation>
    </message>
    <message>
        <source>Kamera liefert kein Bild – neuer Versuch läuft</source>
        <translation>La cámara no entrega imagen – reintentando</translation>
    </message>
    <message>
        <source>Kamera hat sich abgeschaltet – neuer Versuch läuft</source>
        <translation>La cámara se ha apagado – reintentando</translation>
    </message>
    <message>
        <source>Bild verzögert – Rechner ausgelastet</source>
        <translation>Imagen retrasada – equipo sobrecargado</translation>
    </message>
    <message>
        <source>Warte auf das erste Bild der Kamera</source>
        <translation>Esperando la primera imagen de la cámara</translation>
    </message>
    <message>
        <source>Kein Bild</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Kamera schaltet sich immer wieder ab – bitte Kabel und Anschluss prüfen</source>
        <translation>La cámara se apaga una y otra vez – comprueba el cable y el puerto</translation>
    </message>
</context>
<context>
    <name>MeasuredPointsSection</name>
    <message>
        <source>Gemessene Punkte</source>
        <translation>Puntos medidos</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>ModeTile</name>
    <message>
        <source>BALD</source>
        <translation>PRONTO</translation>
    </message>
</context>
<context>
    <name>OverlaySettingsPane</name>
    <message>
        <source>Messkreise</source>
        <translation>Círculos de medición</translation>
    </message>
    <message>
        <source>Fadenkreuz</source>
        <translation>Retícula</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Lines (3)</source>
        <translation>Líneas (3)</translation>
    </message>
    <message>
        <source>Kreuz (4)</source>
        <translation>Cruz (4)</translation>
    </message>
    <message>
        <source>Stil</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Durchgehend</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Gestrichelt</source>
        <translation>Discontinua</translation>
    </message>
    <message>
        <source>Gepunktet</source>
        <translation>Punteada</translation>
    </message>
    <message>
        <source>Strich-Punkt</source>
        <translation>Raya-punto</translation>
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
    <message>
        <source>Das Foto lässt sich nicht lesen.</source>
        <translation>No se puede leer la foto.</translation>
    </message>
</context>
<context>
    <name>QtDialogHolder</name>
    <message>
        <source>Unter „%1“ gibt es keinen Ordner. Gib einen vorhandenen Ordner ein oder wähle einen in der Liste.</source>
        <translation>No hay ninguna carpeta en «%1». Escribe una carpeta existente o elige una de la lista.</translation>
    </message>
</context>
<context>
    <name>ResidualPlot</name>
    <message>
        <source>Detailauswertung</source>
        <translation>Análisis detallado</translation>
    </message>
    <message>
        <source>Rundheit der Bahn</source>
        <translation>Redondez de la trayectoria</translation>
    </message>
    <message>
        <source>Skala</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Auto (±%1 px)</source>
        <translation>Auto (±%1 px)</translation>
    </message>
    <message>
        <source>fest ±%1 px</source>
        <translation>fija ±%1 px</translation>
    </message>
    <message>
        <source>Sollkreis</source>
        <translation>Círculo nominal</translation>
    </message>
    <message>
        <source>Messpunkte</source>
        <translation>Puntos de medición</translation>
    </message>
    <message>
        <source>Messunsicherheit ±%1 px</source>
        <translation>Incertidumbre de medición ±%1 px</translation>
    </message>
    <message>
        <source>Messunsicherheit n. def.</source>
        <translation>Incertidumbre de medición n/d</translation>
    </message>
    <message>
        <source>Mittelpunkt</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Lage des Zentrums</source>
        <translation>Posición del centro</translation>
    </message>
    <message>
        <source>geometrische Sensormitte</source>
        <translation>centro geométrico del sensor</translation>
    </message>
    <message>
        <source>gemessenes Zentrum</source>
        <translation>centro medido</translation>
    </message>
    <message>
        <source>Versatz %1 px   (x %2 / y %3)</source>
        <translation>Desplazamiento %1 px   (x %2 / y %3)</translation>
    </message>
    <message>
        <source>Rot markierte Punkte liegen außerhalb der festen Skala — für die vollständige Ansicht auf Auto umschalten.</source>
        <translation>Los puntos marcados en rojo quedan fuera de la escala fija: cambia a Auto para ver todo.</translation>
    </message>
</context>
<context>
    <name>RightOverlayPanel</name>
    <message>
        <source>Einblendungen</source>
        <translation>Superposiciones</translation>
    </message>
</context>
<context>
    <name>SaveFailureToast</name>
    <message>
        <source>Bitte prüfen, ob in den Ordner „%1“ geschrieben werden kann.</source>
        <translation>Comprueba que se pueda escribir en la carpeta «%1».</translation>
    </message>
    <message>
        <source>Meldung ausblenden</source>
        <translation>Ocultar el mensaje</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation>No se pudieron guardar los ajustes.</translation>
    </message>
    <message>
        <source>Die Teleskop-Profile konnten nicht gespeichert werden.</source>
        <translation>No se pudieron guardar los perfiles de telescopio.</translation>
    </message>
    <message>
        <source>Die Korrektor-Liste konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar la lista de correctores.</translation>
    </message>
    <message>
        <source>Die Liste der Bauarten konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar la lista de diseños de telescopio.</translation>
    </message>
    <message>
        <source>Die Fokus-Presets konnten nicht gespeichert werden.</source>
        <translation>No se pudieron guardar los preajustes de enfoque.</translation>
    </message>
    <message>
        <source>Die Rechtstexte konnten nicht gespeichert werden.</source>
        <translation>No se pudieron guardar los textos legales.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden: %1</source>
        <translation>No se pudo guardar la configuración: %1</translation>
    </message>
    <message>
        <source>Die Teleskop-Profile konnten nicht gespeichert werden: %1</source>
        <translation>No se pudieron guardar los perfiles de telescopio: %1</translation>
    </message>
    <message>
        <source>Die Fokus-Presets konnten nicht gespeichert werden: %1</source>
        <translation>No se pudieron guardar los preajustes de enfoque: %1</translation>
    </message>
    <message>
        <source>Die Liste der Bauarten konnte nicht gespeichert werden: %1</source>
        <translation>No se pudo guardar la lista de diseños de telescopio: %1</translation>
    </message>
    <message>
        <source>Die Korrektor-Liste konnte nicht gespeichert werden: %1</source>
        <translation>No se pudo guardar la lista de correctores: %1</translation>
    </message>
</context>
<context>
    <name>ScreenshotColumn</name>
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
    <message>
        <source>Der Proxy hat die Anmeldung abgelehnt. Bitte prüfe Benutzername und Passwort des Proxys.</source>
        <translation>El proxy ha rechazado el inicio de sesión. Comprueba el nombre de usuario y la contraseña del proxy.</translation>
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
    <name>StartupErrorWindow</name>
    <message>
        <source>KlarVis kann nicht starten</source>
        <translation>KlarVis no puede iniciarse</translation>
    </message>
    <message>
        <source>Der Datenordner „%1“ ist nicht beschreibbar (%2). Einstellungen und Profile können dort nicht gespeichert werden.</source>
        <translation>No se puede escribir en la carpeta de datos «%1» (%2). Allí no se pueden guardar los ajustes ni los perfiles.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Die Sperrdatei „%1“ lässt sich nicht verwenden (%2). Sie verhindert, dass KlarVis zweimal läuft; entferne sie, während KlarVis nicht läuft.</source>
        <translation>No se puede usar el archivo de bloqueo «%1» (%2). Impide que KlarVis se ejecute dos veces; elimínalo mientras KlarVis no esté en ejecución.</translation>
    </message>
</context>
<context>
    <name>SupportColumn</name>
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
    <name>SupportFormFooter</name>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei</source>
        <translation>No queda espacio libre en el disco</translation>
    </message>
    <message>
        <source>Dein Speicherkontingent auf dem Datenträger ist erschöpft</source>
        <translation>Tu cuota de disco está agotada</translation>
    </message>
    <message>
        <source>Die Datei wird größer, als das System erlaubt</source>
        <translation>El archivo crecería más de lo que permite el sistema</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt</source>
        <translation>El sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>Keine Berechtigung zum Schreiben</source>
        <translation>Sin permiso de escritura</translation>
    </message>
    <message>
        <source>Lese- oder Schreibfehler des Datenträgers</source>
        <translation>Error de lectura o escritura del disco</translation>
    </message>
    <message>
        <source>Der Ordner fehlt</source>
        <translation>Falta la carpeta</translation>
    </message>
    <message>
        <source>Im Pfad steht eine Datei, wo ein Ordner sein muss</source>
        <translation>En la ruta hay un archivo donde debe haber una carpeta</translation>
    </message>
    <message>
        <source>An der Stelle der Datei liegt ein Ordner</source>
        <translation>En lugar del archivo hay una carpeta</translation>
    </message>
    <message>
        <source>Der Pfad ist zu lang</source>
        <translation>La ruta es demasiado larga</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Die Datei ist gerade belegt</source>
        <translation>El archivo está ocupado en este momento</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>Error del sistema %1</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt dort fortwährend Dateien ab. Beende es und versuche es noch einmal</source>
        <translation>Otro programa deja archivos allí sin cesar. Ciérralo e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Eine Verknüpfung im Pfad führt im Kreis. Ersetze sie durch den Ordner, auf den sie zeigen soll, und versuche es noch einmal</source>
        <translation>Un enlace de la ruta forma un círculo. Sustitúyelo por la carpeta a la que debe apuntar e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>An der Stelle „%1“ liegt eine Datei eines anderen Kontos, die KlarVis nicht ersetzt</source>
        <translation>En «%1» hay un archivo de otra cuenta, que KlarVis no reemplaza</translation>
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
    <name>TelescopeForm</name>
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
        <source>Öffnungsverhältnis</source>
        <translation>Relación focal</translation>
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
        <source>Korrektor</source>
        <translation>Corrector</translation>
    </message>
    <message>
        <source>Eigenen Korrektor anlegen</source>
        <translation>Crear un corrector propio</translation>
    </message>
    <message>
        <source>z. B. TS Wynne 3&quot; 0,95×</source>
        <translation>p. ej. TS Wynne 3&quot; 0,95×</translation>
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
        <source>z. B. %1</source>
        <translation>p. ej. %1</translation>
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
        <source>Angelegt</source>
        <translation>Creado</translation>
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
        <source>Nur Werte über 0 werden gespeichert.</source>
        <translation>Solo se guardan valores mayores que 0.</translation>
    </message>
    <message>
        <source>Ohne Öffnung wird das Öffnungsverhältnis nicht gespeichert.</source>
        <translation>Sin apertura, la relación focal no se guarda.</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Gespeichert wird %1 mm (erlaubt sind %2 bis %3 mm).</source>
        <translation>Se guardan %1 mm (se admiten de %2 a %3 mm).</translation>
    </message>
    <message>
        <source>Gespeichert wird der Faktor %1 (erlaubt sind %2 bis %3).</source>
        <translation>Se guarda el factor %1 (se admiten de %2 a %3).</translation>
    </message>
</context>
<context>
    <name>TelescopeSheetHead</name>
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
        <source>Löschen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Editar</translation>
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
        <source>„%1“ ist kein lesbares Bild und wurde nicht übernommen.</source>
        <translation>«%1» no es una imagen legible y no se ha adoptado.</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Update verfügbar: %1</source>
        <translation>Actualización disponible: %1</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message>
        <source>Was ist neu?</source>
        <translation>¿Qué hay de nuevo?</translation>
    </message>
    <message>
        <source>Prüfe Download …</source>
        <translation>Comprobando la descarga …</translation>
    </message>
    <message>
        <source>Version %1 geladen und geprüft.</source>
        <translation>Versión %1 descargada y verificada.</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Jetzt installieren</source>
        <translation>Instalar ahora</translation>
    </message>
    <message>
        <source>Erneut versuchen</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Im Browser laden</source>
        <translation>Descargar en el navegador</translation>
    </message>
    <message>
        <source>Auf Stable wechseln</source>
        <translation>Cambiar a Stable</translation>
    </message>
    <message>
        <source>Paket abgelehnt</source>
        <translation>Paquete rechazado</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>Adresse ist ungültig</source>
        <translation>la dirección no es válida</translation>
    </message>
    <message>
        <source>kein Download-Host konfiguriert</source>
        <translation>no hay ningún servidor de descarga configurado</translation>
    </message>
    <message>
        <source>nur https erlaubt, Adresse nutzt &quot;%1&quot;</source>
        <translation>solo se permite https, la dirección usa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Adresse enthält Benutzerangaben</source>
        <translation>la dirección contiene datos de usuario</translation>
    </message>
    <message>
        <source>Host weicht ab: &quot;%1&quot; statt &quot;%2&quot;</source>
        <translation>el servidor difiere: &quot;%1&quot; en lugar de &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Port weicht ab: %1 statt %2</source>
        <translation>el puerto difiere: %1 en lugar de %2</translation>
    </message>
    <message>
        <source>Pfad enthält &quot;..&quot;</source>
        <translation>la ruta contiene &quot;..&quot;</translation>
    </message>
    <message>
        <source>Pfad enthält einen Backslash oder einen kodierten Schrägstrich</source>
        <translation>la ruta contiene una barra invertida o una barra codificada</translation>
    </message>
    <message>
        <source>Pfad liegt außerhalb von &quot;%1&quot;</source>
        <translation>la ruta está fuera de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Server hat keine gültige Prüfsumme geliefert</source>
        <translation>el servidor no proporcionó una suma de comprobación válida</translation>
    </message>
    <message>
        <source>Paketangaben nicht lesbar</source>
        <translation>no se pudo leer la información del paquete</translation>
    </message>
    <message>
        <source>Paket &quot;%1&quot; statt &quot;%2&quot;</source>
        <translation>paquete &quot;%1&quot; en lugar de &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Version %1 statt %2</source>
        <translation>versión %1 en lugar de %2</translation>
    </message>
    <message>
        <source>Version %1 ist nicht neuer als die installierte %2</source>
        <translation>la versión %1 no es más reciente que la instalada %2</translation>
    </message>
</context>
<context>
    <name>UpdateInstallDialog</name>
    <message>
        <source>klarVis wird jetzt beendet und das Programmabbild geöffnet. Ziehe klarVis darin in den Programme-Ordner.</source>
        <translation>klarVis se cerrará ahora y se abrirá la imagen de disco. Arrastra klarVis desde ahí a la carpeta Aplicaciones.</translation>
    </message>
    <message>
        <source>klarVis wird jetzt beendet und der Installationsassistent gestartet.</source>
        <translation>klarVis se cerrará ahora y se iniciará el asistente de instalación.</translation>
    </message>
    <message>
        <source>klarVis wird jetzt beendet und das Paket an die Softwareinstallation deines Systems übergeben.</source>
        <translation>klarVis se cerrará ahora y entregará el paquete al instalador de software de tu sistema.</translation>
    </message>
    <message>
        <source>Update installieren</source>
        <translation>Instalar actualización</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Wenn du die Installation abbrichst, starte klarVis einfach neu — die geladene Datei bleibt erhalten.</source>
        <translation>Si cancelas la instalación, vuelve a iniciar klarVis: el archivo descargado se conserva.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Beenden und öffnen</source>
        <translation>Salir y abrir</translation>
    </message>
    <message>
        <source>Beenden und installieren</source>
        <translation>Salir e instalar</translation>
    </message>
</context>
<context>
    <name>WhatsNewDialog</name>
    <message>
        <source>Was ist neu in Version %1?</source>
        <translation>¿Qué hay de nuevo en la versión %1?</translation>
    </message>
    <message>
        <source>Was ist neu?</source>
        <translation>¿Qué hay de nuevo?</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message>
        <source>Keine Release-Notes verfügbar.</source>
        <translation>No hay notas de la versión disponibles.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Wird geladen …</source>
        <translation>Descargando …</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>Descargar</translation>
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
    <name>klarvis::AppMain</name>
    <message>
        <source>KlarVis kann nicht starten: Der Datenordner „%1“ ist nicht beschreibbar (%2).</source>
        <translation>KlarVis no puede iniciarse: no se puede escribir en la carpeta de datos «%1» (%2).</translation>
    </message>
    <message>
        <source>KlarVis kann nicht starten: Die Sperrdatei „%1“ lässt sich nicht verwenden (%2).</source>
        <translation>KlarVis no puede iniciarse: no se puede usar el archivo de bloqueo «%1» (%2).</translation>
    </message>
    <message>
        <source>eine symbolische Verknüpfung statt einer Datei</source>
        <translation>un enlace simbólico en lugar de un archivo</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>KlarVis läuft bereits (Prozess %1), sein Fenster ließ sich aber nicht nach vorn holen. Wechsle zum laufenden KlarVis.</source>
        <translation>KlarVis ya se está ejecutando (proceso %1), pero no se pudo traer su ventana al frente. Cambia al KlarVis en ejecución.</translation>
    </message>
    <message>
        <source>Die Verknüpfung „%1“ zeigt auf „%2“, das es nicht gibt, etwa ein Laufwerk, das nicht eingehängt ist</source>
        <translation>El enlace «%1» apunta a «%2», que no existe, por ejemplo una unidad que no está montada</translation>
    </message>
</context>
<context>
    <name>klarvis::AppSettingsStore</name>
    <message>
        <source>Der Ordner „%1“ lässt sich nicht anlegen</source>
        <translation>No se puede crear la carpeta «%1»</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ lässt sich nicht anlegen: %2</source>
        <translation>No se puede crear la carpeta «%1»: %2</translation>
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
    <message>
        <source>Keine passende Kamera gefunden.</source>
        <translation>No se encontró ninguna cámara adecuada.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: Die Kamera liefert keine Bilder. Bitte erneut messen.</source>
        <translation>Medición cancelada: la cámara no entrega imágenes. Vuelve a medir.</translation>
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
    <name>klarvis::HttpTransport</name>
    <message>
        <source>Netzwerkfehler: %1</source>
        <translation>Error de red: %1</translation>
    </message>
    <message>
        <source>Proxy hat die Verbindung abgelehnt (HTTP %1)</source>
        <translation>El proxy rechazó la conexión (HTTP %1)</translation>
    </message>
    <message>
        <source>Proxy nicht gefunden</source>
        <translation>Proxy no encontrado</translation>
    </message>
    <message>
        <source>Server nicht gefunden</source>
        <translation>Servidor no encontrado</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Server</source>
        <translation>Sin conexión con el servidor</translation>
    </message>
    <message>
        <source>Zeitüberschreitung</source>
        <translation>Tiempo de espera agotado</translation>
    </message>
    <message>
        <source>Sichere Verbindung fehlgeschlagen</source>
        <translation>La conexión segura falló</translation>
    </message>
    <message>
        <source>Umleitungsschleife: der Server verlangt die Anfrage samt Inhalt erneut (%1), sie wird nicht noch einmal gesendet</source>
        <translation>Bucle de redirección: el servidor vuelve a pedir la solicitud con su contenido (%1); no se enviará otra vez</translation>
    </message>
    <message>
        <source>Zeitüberschreitung: %1 ms lang kamen keine Daten</source>
        <translation>Tiempo de espera agotado: sin datos durante %1 ms</translation>
    </message>
    <message>
        <source>Nicht unterstützte Adresse: %1</source>
        <translation>Dirección no compatible: %1</translation>
    </message>
    <message>
        <source>Die Verbindung wurde vor dem Ende der Antwort geschlossen</source>
        <translation>La conexión se cerró antes del final de la respuesta</translation>
    </message>
    <message>
        <source>Der Antwortkopf des Servers ist zu groß</source>
        <translation>La cabecera de la respuesta del servidor es demasiado grande</translation>
    </message>
    <message>
        <source>Ungültige Antwort des Servers</source>
        <translation>Respuesta no válida del servidor</translation>
    </message>
    <message>
        <source>Zu viele Umleitungen</source>
        <translation>Demasiadas redirecciones</translation>
    </message>
    <message>
        <source>Umleitung abgelehnt: %1</source>
        <translation>Redirección rechazada: %1</translation>
    </message>
    <message>
        <source>Der Server antwortete mit %1 %2</source>
        <translation>El servidor respondió con %1 %2</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Operación cancelada</translation>
    </message>
    <message>
        <source>Der Antwortkopf des Proxys ist zu groß</source>
        <translation>La cabecera de la respuesta del proxy es demasiado grande</translation>
    </message>
    <message>
        <source>Ungültige Antwort des Proxys</source>
        <translation>Respuesta no válida del proxy</translation>
    </message>
</context>
<context>
    <name>klarvis::SupportApiClient</name>
    <message>
        <source>Adresse nicht erlaubt (nur HTTPS): %1</source>
        <translation>Dirección no permitida (solo HTTPS): %1</translation>
    </message>
    <message>
        <source>Umleitung abgelehnt: %1</source>
        <translation>Redirección rechazada: %1</translation>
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
<context>
    <name>klarvis::UpdateController</name>
    <message>
        <source>Das Update wird im Browser geladen (%1).</source>
        <translation>La actualización se descargará en tu navegador (%1).</translation>
    </message>
    <message>
        <source>Der Download wurde abgelehnt (%1).</source>
        <translation>La descarga fue rechazada (%1).</translation>
    </message>
</context>
<context>
    <name>klarvis::UpdateDownloader</name>
    <message>
        <source>Der Download wurde abgelehnt: %1.</source>
        <translation>La descarga fue rechazada: %1.</translation>
    </message>
    <message>
        <source>Die Versionsangabe des Servers ist unbrauchbar.</source>
        <translation>La versión indicada por el servidor no es utilizable.</translation>
    </message>
    <message>
        <source>Der Server meldet eine unplausible Dateigröße (%1).</source>
        <translation>El servidor indica un tamaño de archivo inverosímil (%1).</translation>
    </message>
    <message>
        <source>Der Ordner für Updates ließ sich nicht anlegen: %1</source>
        <translation>No se pudo crear la carpeta de actualizaciones: %1</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht anlegen: %1</source>
        <translation>No se pudo crear el archivo: %1</translation>
    </message>
    <message>
        <source>Die Signatur der geladenen Datei ist nicht in Ordnung (%1). Die Datei wurde verworfen.</source>
        <translation>La firma del archivo descargado no es válida (%1). El archivo se ha descartado.</translation>
    </message>
    <message>
        <source>Signaturdatei ist zu groß</source>
        <translation>el archivo de firma es demasiado grande</translation>
    </message>
    <message>
        <source>Der Download ist größer als vom Server angekündigt.</source>
        <translation>La descarga es mayor de lo que anunció el servidor.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht schreiben: %1</source>
        <translation>No se pudo escribir el archivo: %1</translation>
    </message>
    <message>
        <source>Die Umleitung des Servers wurde abgelehnt: %1.</source>
        <translation>Se rechazó la redirección del servidor: %1.</translation>
    </message>
    <message>
        <source>Der Server hat die Datei nicht geliefert (HTTP %1). Bitte später erneut versuchen.</source>
        <translation>El servidor no entregó el archivo (HTTP %1). Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Der Download ist fehlgeschlagen: %1</source>
        <translation>La descarga ha fallado: %1</translation>
    </message>
    <message>
        <source>Der Download ist unvollständig (%1 von %2).</source>
        <translation>La descarga está incompleta (%1 de %2).</translation>
    </message>
    <message>
        <source>Die Prüfsumme der geladenen Datei stimmt nicht mit der Angabe des Servers überein. Die Datei wurde verworfen.</source>
        <translation>La suma de comprobación del archivo descargado no coincide con la indicada por el servidor. El archivo se ha descartado.</translation>
    </message>
    <message>
        <source>Die geprüfte Datei ließ sich nicht ablegen: %1</source>
        <translation>No se pudo guardar el archivo verificado: %1</translation>
    </message>
    <message>
        <source>Die heruntergeladene Datei ist nicht mehr vorhanden. Bitte lade das Update erneut.</source>
        <translation>El archivo descargado ya no está disponible. Descarga de nuevo la actualización.</translation>
    </message>
    <message>
        <source>Die Signatur der Datei ist nicht mehr in Ordnung (%1). Bitte lade das Update erneut.</source>
        <translation>La firma del archivo ya no es válida (%1). Descarga de nuevo la actualización.</translation>
    </message>
    <message>
        <source>Das Setup ließ sich nicht starten. Die Datei liegt unter %1.</source>
        <translation>No se pudo iniciar la instalación. El archivo se encuentra en %1.</translation>
    </message>
    <message>
        <source>Die angebotene Version %1 ist nicht neuer als die installierte Version %2.</source>
        <translation>La versión ofrecida %1 no es más reciente que la versión instalada %2.</translation>
    </message>
    <message>
        <source>Das Paket ist nicht das angebotene Update (%1). Die Datei wurde verworfen.</source>
        <translation>El paquete no es la actualización ofrecida (%1). El archivo se ha descartado.</translation>
    </message>
    <message>
        <source>weniger als %1 pro Sekunde über %2 Sekunden</source>
        <translation>menos de %1 por segundo durante %2 segundos</translation>
    </message>
    <message>
        <source>ohne angekündigte Größe nach %1 Minuten nicht fertig</source>
        <translation>sin tamaño anunciado, no terminó tras %1 minutos</translation>
    </message>
    <message>
        <source>Der Proxy hat die Anmeldung abgelehnt. Bitte prüfe Benutzername und Passwort des Proxys.</source>
        <translation>El proxy ha rechazado el inicio de sesión. Comprueba el nombre de usuario y la contraseña del proxy.</translation>
    </message>
    <message>
        <source>Unter dem Namen des Updates liegt eine Datei, die das Programm weder ersetzen noch löschen darf: %1. Bitte entferne sie und lade das Update erneut.</source>
        <translation>Hay un archivo con el nombre de la actualización que el programa no puede reemplazar ni eliminar: %1. Elimínalo y descarga de nuevo la actualización.</translation>
    </message>
    <message>
        <source>Der Ordner für Updates ist kein eigener Ordner des Programms (eine Verknüpfung oder der Ordner eines anderen Kontos): %1</source>
        <translation>La carpeta de actualizaciones no es una carpeta propia del programa (un enlace o la carpeta de otra cuenta): %1</translation>
    </message>
</context>
</TS>
