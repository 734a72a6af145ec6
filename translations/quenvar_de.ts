<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>TMainCaptions</name>
    <message>
        <source>Login    </source>
        <translation>Start      </translation>
    </message>
    <message>
        <source>Home    </source>
        <translation>Start      </translation>
    </message>
    <message>
        <source>Upcoming Classes</source>
        <translation>Ihre Seminare</translation>
    </message>
    <message>
        <source>Upcoming Classes</source>
        <comment>classes page title</comment>
        <translation>Seminare</translation>
    </message>
    <message>
        <source>Current User</source>
        <translation>Angemeldeter Benutzer</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Disconnect from Cloud System</source>
        <translation>Verbindung Trennen</translation>
    </message>
    <message>
        <source>Course Catalogue and More </source>
        <translation>Kurskatalog und mehr</translation>
    </message>
    <message>
        <source>To Continue, please login with your provided credentials.</source>
        <translation>Bitte geben Sie Ihre Benutzerdaten ein, die Sie per E-Mail erhalten haben.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzname:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Save Credentials and Autologin</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Login   </source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe anpassen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Connect via Remote Desktop</source>
        <translation>Via Remote Desktop verbinden</translation>
    </message>
    <message>
        <source>Connect to Video Conference</source>
        <translation>Mit der Videokonferenz verbinden</translation>
    </message>
    <message>
        <source>Connect via Webbrowser</source>
        <translation>via Webbrowser verbinden</translation>
    </message>
    <message>
        <source>Restart Quenvar University Cloud App</source>
        <translation>Neustart der Quenvar University Cloud App</translation>
    </message>
    <message>
        <source>To connect to your Quenvar University Cloud System click on &quot;Connect&quot; and select a User below &quot;Connect as...&quot; or select &quot;Connect&quot; to enter other credentials during login. Connection is only available between class start and end time.</source>
        <translation>Um sich mit Ihrem Quenvar Universtiy Cloud System zu verbinden, betätigen Sie die Schaltfläche &quot;Verbinden&quot; und wählen Sie einen Benutzer unterhalb von &quot;Verbinden als...&quot; aus. Eine Verbindung ist nur zwischen Start- und Endezeit des Seminars möglich.</translation>
    </message>
    <message>
        <source>To test the connection to the Quenvar University Cloud, please press the button &quot;Test Connection&quot;. If the connection fails, please check your internet connection and firewall rules (Remote desktop protocol must not be blocked by your company).</source>
        <translation>Zum Testen der Verbindung betätigen Sie die Schaltfläche &quot;Verbindung testen&quot;. Wenn das fehlschlägt, prüfen Sie Ihre Internetverbindung und Firewallregeln (Das Remote Desktop Protokoll darf nicht geblockt werden).</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>For Trainers and Administrators:</source>
        <translation>Für Trainer und Administratoren</translation>
    </message>
    <message>
        <source>Connect to</source>
        <translation>Verbinden mit</translation>
    </message>
    <message>
        <source>Course Evaluation</source>
        <translation>Kursevaluation</translation>
    </message>
    <message>
        <source>&amp;Connect as...</source>
        <translation>Verbinden als...</translation>
    </message>
    <message>
        <source>Connect via Remote Desktop App</source>
        <translation>Verbinden über RemotedesktopApp</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TQuenuCloudMain</name>
    <message>
        <source>Logoff %1</source>
        <translation>%1 abmelden</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The log could not be saved to %1: %2</source>
        <translation>Das Protokoll konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>TLoginError</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Ooops...    Login failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please verify:</source>
        <translation>Bitte überpüfen:</translation>
    </message>
    <message>
        <source>- Username and Password</source>
        <translation>- Benutzername und Kennwort</translation>
    </message>
    <message>
        <source>- Internet Connection</source>
        <translation>- Internetverbindung</translation>
    </message>
    <message>
        <source>Errorcode:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>TDisconnectError</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>You have been unexpectedly disconnected from your system</source>
        <translation>Die Verbindung zum System wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>Errorcode:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Please verify</source>
        <translation>Bitte überpüfen:</translation>
    </message>
    <message>
        <source>Internet Connection (a green circle must be displayed at the rigth bottom).</source>
        <translation>Internetverbindung (Rechts unten in der App muss ein grüner Kreis zu sehen sein).</translation>
    </message>
    <message>
        <source>Firewall rules (Remote Desktop Protocol must not be blocked by your company).</source>
        <translation>Firewall-Regeln (Remote Desktop Protokoll darf nicht geblockt werden).</translation>
    </message>
    <message>
        <source>Possible Solutions</source>
        <translation>Mögliche Lösungen</translation>
    </message>
    <message>
        <source>Try to reconnect to your system.</source>
        <translation>Verbinden Sie sich erneut.</translation>
    </message>
    <message>
        <source>Restart the QuenvarUniversity Cloud App.</source>
        <translation>Starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Try to connect via Remote Desktop App</source>
        <translation>Versuchen Sie sich via Remote Desktop Protokoll zu verbinden.</translation>
    </message>
    <message>
        <source>Try to connect via Web Version </source>
        <translation>Versuchen Sie sich über die Webversion zu verbinden.</translation>
    </message>
    <message>
        <source>If the problem still occurs, please contact your system administrator or Quenvar University.</source>
        <translation>Oder wenden Sie sich an Ihren Systemadministrator oder an die Quenvar University.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Erneut verbinden</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TCloudAbout</name>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzinformation</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 Learnova. All rights reserved.</source>
        <translation>Copyright (C) 2024 Learnova. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>TQuenvarUniversityCloudLicenseDlg</name>
    <message>
        <source>License Terms for the Use of this Computer Software</source>
        <translation>Lizenzbestimmungen zur Benutzung dieser Software</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TCloudHttpRequest</name>
    <message>
        <source>The request to %1 timed out or was cancelled.</source>
        <translation>Die Anfrage an %1 wurde wegen Zeitüberschreitung oder Abbruch beendet.</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than %2 MB and was not accepted.</source>
        <translation>Die Antwort von %1 ist größer als %2 MB und wurde nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>TLanguage</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
</context>
<context>
    <name>TMainAccessibility</name>
    <message>
        <source>Shows the login page</source>
        <translation>Zeigt die Anmeldeseite</translation>
    </message>
    <message>
        <source>Remote Session</source>
        <translation>Remotesitzung</translation>
    </message>
    <message>
        <source>Shows the connected system</source>
        <translation>Zeigt das verbundene System</translation>
    </message>
    <message>
        <source>Show Menu</source>
        <translation>Menü anzeigen</translation>
    </message>
    <message>
        <source>Course Catalogue and More</source>
        <translation>Kurskatalog und mehr</translation>
    </message>
    <message>
        <source>Opens the course catalogue in the web browser</source>
        <translation>Öffnet den Kurskatalog im Webbrowser</translation>
    </message>
    <message>
        <source>Tests the connection to the Quenvar University Cloud</source>
        <translation>Testet die Verbindung zur Quenvar University Cloud</translation>
    </message>
    <message>
        <source>Connects to the system chosen in the list</source>
        <translation>Verbindet mit dem in der Liste gewählten System</translation>
    </message>
    <message>
        <source>Shows the course evaluations</source>
        <translation>Zeigt die Kursevaluationen</translation>
    </message>
    <message>
        <source>Service Status</source>
        <translation>Dienststatus</translation>
    </message>
</context>
<context>
    <name>THelpDownload</name>
    <message>
        <source>The help file is stored at %1</source>
        <translation>Die Hilfedatei liegt unter %1</translation>
    </message>
</context>
<context>
    <name>TReportArea</name>
    <message>
        <source>  1. Course contents</source>
        <comment>Label10</comment>
        <translation>  1. Kursinhalt</translation>
    </message>
    <message>
        <source>- Relevancy of the course to your personal expectations</source>
        <comment>Label11</comment>
        <translation>- Übereinstimmung mit den persönlichen Erwartungen</translation>
    </message>
    <message>
        <source>- Adequacy of your basic knowledge for course attendance</source>
        <comment>Label12</comment>
        <translation>- Angemessenheit in Bezug auf Ihre Vorkenntnisse</translation>
    </message>
    <message>
        <source>- Usefulness to your job</source>
        <comment>Label13</comment>
        <translation>- Nutzen für die berufliche Tätigkeit</translation>
    </message>
    <message>
        <source>- Completeness and logical structure of the course</source>
        <comment>Label14</comment>
        <translation>- Vollständigkeit und thematische Gliederung</translation>
    </message>
    <message>
        <source>- The fit of course duration to course contents</source>
        <comment>Label15</comment>
        <translation>- Kursdauer in Bezug auf den vermittelten Stoff</translation>
    </message>
    <message>
        <source>- Time split between theory and practice</source>
        <comment>Label16</comment>
        <translation>- Zeiteinteilung für Theorie und Übungen</translation>
    </message>
    <message>
        <source>  2. Trainer(s)</source>
        <comment>Label20</comment>
        <translation>  2. Referenten</translation>
    </message>
    <message>
        <source>- Presentation of course contents and course goals</source>
        <comment>Label21</comment>
        <translation>- Vermittlung des Kursinhaltes und der Kursziele</translation>
    </message>
    <message>
        <source>- Ability to resolve your questions of difficulties</source>
        <comment>Label22</comment>
        <translation>- Reagieren auf Fragen und Anliegen</translation>
    </message>
    <message>
        <source>- Explanations (clear, based on examples)</source>
        <comment>Label23</comment>
        <translation>- Erklärungen (klar, basierend auf Beispielen)</translation>
    </message>
    <message>
        <source>- Technical knowledge, competence and credibility</source>
        <comment>Label24</comment>
        <translation>- Fachkompetenz und Glaubwürdigkeit</translation>
    </message>
    <message>
        <source>- Teaching skills</source>
        <comment>Label25</comment>
        <translation>- Lehrmethodik</translation>
    </message>
    <message>
        <source>  3. Course documentation</source>
        <comment>Label30</comment>
        <translation>  3. Kursdokumentation</translation>
    </message>
    <message>
        <source>- Presentation of course contents and course goals</source>
        <comment>Label31</comment>
        <translation>- Qualität, Zweckmäßigkeit</translation>
    </message>
    <message>
        <source>- Ability to resolve your questions of difficulties</source>
        <comment>Label32</comment>
        <translation>- Quantität und Umfang</translation>
    </message>
    <message>
        <source>- Explanations (clear, based on examples)</source>
        <comment>Label33</comment>
        <translation>- Vollständigkeit</translation>
    </message>
    <message>
        <source>  4. Infrastructure and organization</source>
        <comment>Label40</comment>
        <translation>  4. Kursumgebung und Organisation</translation>
    </message>
    <message>
        <source>- Classroom and training equipment</source>
        <comment>Label41</comment>
        <translation>- Schulungsraum und technische Austattung</translation>
    </message>
    <message>
        <source>- Course administration (enrollment etc.)</source>
        <comment>Label42</comment>
        <translation>- Kursadministration (Anmeldeung etc.)</translation>
    </message>
    <message>
        <source>- Helpfulness of our staff</source>
        <comment>Label43</comment>
        <translation>- Hilfsbereitschaft userer Mitarbeitenden</translation>
    </message>
    <message>
        <source>- Catering and meals</source>
        <comment>Label44</comment>
        <translation>- Verpflegung und Essen</translation>
    </message>
    <message>
        <source>- Hotel accommodation</source>
        <comment>Label45</comment>
        <translation>- Hotel und Unterkunft</translation>
    </message>
    <message>
        <source>  5. Overall rating</source>
        <comment>Label50</comment>
        <translation>  5. Gesamtbeurteilung</translation>
    </message>
    <message>
        <source>- Course</source>
        <comment>Label51</comment>
        <translation>- Kurs</translation>
    </message>
    <message>
        <source>  6. Further comments</source>
        <comment>Label60</comment>
        <translation>  6. Weitere Kommentare</translation>
    </message>
    <message>
        <source>Was there anything in the course that you particulary liked?</source>
        <comment>Label62</comment>
        <translation>Was hat Ihnen besonders gut gefallen?</translation>
    </message>
    <message>
        <source>Was there anything in the course that we need to improve?</source>
        <comment>Label63</comment>
        <translation>Was können wir noch verbessern?</translation>
    </message>
    <message>
        <source>Which topics would you like to add or delete from this course (Please give reasons)?</source>
        <comment>Label64</comment>
        <translation>Welche Themen würden Sie für diesen Kurs noch ergänzen bzw. streichen?</translation>
    </message>
    <message>
        <source>Do you have any further comments/suggestions?</source>
        <comment>Label65</comment>
        <translation>Hier ist Platz für weitere Anmerkungen:</translation>
    </message>
</context>
<context>
    <name>TTrainerFeedback</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Trainer:</source>
        <translation>Trainer:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Kurs:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>TReportConnection</name>
    <message>
        <source>The report database %1 could not be opened: %2</source>
        <translation>Die Report-Datenbank %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The report database on %1 could not be opened: %2</source>
        <translation>Die Report-Datenbank auf %1 konnte nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>TReportDataSource</name>
    <message>
        <source>The database driver %1 is not available.</source>
        <translation>Der Datenbanktreiber %1 ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The report database is not connected.</source>
        <translation>Die Report-Datenbank ist nicht verbunden.</translation>
    </message>
    <message>
        <source>The report database could not be read: %1</source>
        <translation>Die Report-Datenbank konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Reading the report database failed: %1</source>
        <translation>Das Lesen der Report-Datenbank ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>TDialogStudents</name>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TConnectRDP</name>
    <message>
        <source>Connect via Remote Desktop App </source>
        <translation>Verbindung via Remote Desktop App</translation>
    </message>
    <message>
        <source>Connecting to the Cloud System requires to enter credentials in two different dialogs</source>
        <translation>Die Verbindung zum Cloud System erfordert zwei unterschiedliche Benutzereingaben.</translation>
    </message>
    <message>
        <source>1. Credentials to connect to the Quenvar University Cloud Gateway '%Gateway%':</source>
        <translation>1. Benutzername und Kennwort zur Verbindung zum Quenvar University Cloud Gateway '%Gateway%':</translation>
    </message>
    <message>
        <source>2. Credentials to connect to the training system '%System%':</source>
        <translation>2. Benutzername und Kennwort zur Verbindung zum Trainingssystem '%System%':</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>&lt;Your Password&gt;</source>
        <translation>&lt;Ihr Kennwort&gt;</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Zeige Kennwort</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The remote desktop app &quot;%1&quot; could not be started.</source>
        <translation>Die Remote Desktop App &quot;%1&quot; konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>TOtherJoin</name>
    <message>
        <source>The remote desktop app was not started: %1</source>
        <translation>Die Remote Desktop App wurde nicht gestartet: %1</translation>
    </message>
    <message>
        <source>The remote desktop app was not started. %1</source>
        <translation>Die Remote Desktop App wurde nicht gestartet. %1</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; could not be opened.</source>
        <translation>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The video conference link &quot;%1&quot; is no web address and was not opened.</source>
        <translation>Der Link zur Videokonferenz &quot;%1&quot; ist keine Web-Adresse und wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>The web join address &quot;%1&quot; is no web address and was not opened.</source>
        <translation>Die Adresse für die Verbindung via Webbrowser &quot;%1&quot; ist keine Web-Adresse und wurde nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>TRemoteDesktopAppCommand</name>
    <message>
        <source>The server name &quot;%1&quot; is not a valid host name.</source>
        <translation>Der Servername &quot;%1&quot; ist kein gültiger Hostname.</translation>
    </message>
    <message>
        <source>The gateway name &quot;%1&quot; is not a valid host name.</source>
        <translation>Der Gateway-Name &quot;%1&quot; ist kein gültiger Hostname.</translation>
    </message>
</context>
<context>
    <name>TClassMenu</name>
    <message>
        <source>The feedback page cannot be opened: the service address &quot;%1&quot; has no host.</source>
        <translation>Die Feedback-Seite kann nicht geöffnet werden: die Dienstadresse &quot;%1&quot; enthält keinen Host.</translation>
    </message>
    <message>
        <source>The feedback page &quot;%1&quot; could not be opened.</source>
        <translation>Die Feedback-Seite &quot;%1&quot; konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>quenvar-rdp</name>
    <message>
        <source>1. Credentials to connect to the Quenvar University Cloud Gateway '%1':</source>
        <translation>1. Benutzername und Kennwort zur Verbindung zum Quenvar University Cloud Gateway '%1':</translation>
    </message>
    <message>
        <source>2. Credentials to connect to the training system '%1':</source>
        <translation>2. Benutzername und Kennwort zur Verbindung zum Trainingssystem '%1':</translation>
    </message>
    <message>
        <source>Connecting to %1 ...</source>
        <translation>Verbindung zu %1 wird aufgebaut ...</translation>
    </message>
    <message>
        <source>The connection to %1 ended: %2</source>
        <translation>Die Verbindung zu %1 wurde beendet: %2</translation>
    </message>
    <message>
        <source>The connection to %1 could not be started (error %2).</source>
        <translation>Die Verbindung zu %1 konnte nicht aufgebaut werden (Fehler %2).</translation>
    </message>
</context>
<context>
    <name>TCredentialsDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
</context>
<context>
    <name>TCloudLogin</name>
    <message>
        <source>The service&apos;s answer was refused: it is nested deeper than %1 levels.</source>
        <translation>Die Antwort des Dienstes wurde abgewiesen: Sie ist tiefer als %1 Ebenen verschachtelt.</translation>
    </message>
    <message>
        <source>The service&apos;s answer was refused: it declares a document type.</source>
        <translation>Die Antwort des Dienstes wurde abgewiesen: Sie enthält eine Dokumenttyp-Deklaration.</translation>
    </message>
</context>
</TS>
