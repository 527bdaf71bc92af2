<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>DaysChart</name>
    <message>
        <source>Le ultime %1 settimane</source>
        <translation>The last %1 weeks</translation>
    </message>
    <message>
        <source>Nessun giorno di gioco</source>
        <translation>No day of play</translation>
    </message>
    <message>
        <source>Giorni di gioco: %1. Domande giuste al primo tentativo: %2 su %3.</source>
        <translation>Days of play: %1. Questions right at the first try: %2 of %3.</translation>
    </message>
</context>
<context>
    <name>ExerciseFrame</name>
    <message>
        <source>Azzera conteggio          </source>
        <translation>Reset score          </translation>
    </message>
    <message>
        <source>Informazioni     </source>
        <translation>About     </translation>
    </message>
    <message>
        <source>Informazioni          </source>
        <translation>About          </translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Esatti</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Errati</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Faccina contenta</source>
        <translation>Happy face</translation>
    </message>
    <message>
        <source>Faccina triste</source>
        <translation>Sad face</translation>
    </message>
    <message>
        <source>Giusto! Esatti %1, errati %2.</source>
        <translation>Right! %1 right, %2 wrong.</translation>
    </message>
    <message>
        <source>Sbagliato. Esatti %1, errati %2.</source>
        <translation>Not that one. %1 right, %2 wrong.</translation>
    </message>
    <message>
        <source>Risposte esatte: %1</source>
        <translation>Right answers: %1</translation>
    </message>
    <message>
        <source>Risposte sbagliate: %1</source>
        <translation>Wrong answers: %1</translation>
    </message>
    <message>
        <source>Vuoi tornare al menù?</source>
        <translation>Do you want to go back to the menu?</translation>
    </message>
    <message>
        <source>Bravo!</source>
        <translation>Well done!</translation>
    </message>
    <message>
        <source>Tutte giuste al primo tentativo!</source>
        <translation>All right at the first try!</translation>
    </message>
    <message>
        <source>Da ripassare:</source>
        <translation>Worth practising again:</translation>
    </message>
    <message>
        <source>1 errore</source>
        <translation>1 mistake</translation>
    </message>
    <message>
        <source>%1 errori</source>
        <translation>%1 mistakes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>&amp;Ripassa</source>
        <translation>&amp;Review</translation>
    </message>
</context>
<context>
    <name>ExerciseVoice</name>
    <message>
        <source>Voce</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Ascolta di nuovo</source>
        <translation>Listen again</translation>
    </message>
    <message>
        <source>Ripete ad alta voce la domanda (F5)</source>
        <translation>Says the question aloud again (F5)</translation>
    </message>
    <message>
        <source>Dice ad alta voce le domande</source>
        <translation>Says the questions aloud</translation>
    </message>
    <message>
        <source>Ascolta di nuovo (F5)</source>
        <translation>Listen again (F5)</translation>
    </message>
    <message>
        <source>La voce è spenta: la riaccende Voce nel menu</source>
        <translation>The voice is off: Voice in the menu turns it on again</translation>
    </message>
</context>
<context>
    <name>FormAvvio</name>
    <message>
        <source>Avvio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Apre il menù degli esercizi</source>
        <translation>Opens the menu of games</translation>
    </message>
</context>
<context>
    <name>FormColora</name>
    <message>
        <source>Il capoluogo da trovare sulla mappa</source>
        <translation>The city to find on the map</translation>
    </message>
    <message>
        <source>La regione da trovare sulla mappa</source>
        <translation>The region to find on the map</translation>
    </message>
    <message>
        <source>Quadratino %1 di %2, %3</source>
        <translation>Square %1 of %2, %3</translation>
    </message>
    <message>
        <source>Trova: %1</source>
        <translation>Find: %1</translation>
    </message>
    <message>
        <source>Aiuto: %1 è il quadratino %2 di %3, %4.</source>
        <translation>Help: %1 is square %2 of %3, %4.</translation>
    </message>
</context>
<context>
    <name>FormMenu</name>
    <message>
        <source>Impara i nomi delle regioni</source>
        <translation>Learn the names of the regions</translation>
    </message>
    <message>
        <source>Colora le regioni</source>
        <translation>Colour the regions</translation>
    </message>
    <message>
        <source>Ricostruisci l&apos;Orvessa</source>
        <translation>Put Orvessa back together</translation>
    </message>
    <message>
        <source>Capoluoghi di regione</source>
        <translation>Regional capitals</translation>
    </message>
    <message>
        <source>Abbina capoluoghi e regioni</source>
        <translation>Match capitals and regions</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Chiude il programma</source>
        <translation>Closes the program</translation>
    </message>
    <message>
        <source>Parte della mappa</source>
        <translation>Part of the map</translation>
    </message>
    <message>
        <source>Le regioni che gli esercizi chiedono</source>
        <translation>The regions the exercises ask</translation>
    </message>
    <message>
        <source>Tutta l&apos;Orvessa</source>
        <translation>All of Orvessa</translation>
    </message>
    <message>
        <source>Tutta l&apos;Orvessa, %1 regioni</source>
        <translation>All of Orvessa, %1 regions</translation>
    </message>
    <message>
        <source>La mia mappa</source>
        <translation>My map</translation>
    </message>
    <message>
        <source>Che cosa sa %1 della mappa</source>
        <translation>What %1 knows of the map</translation>
    </message>
    <message>
        <source>Gioca %1</source>
        <translation>%1 is playing</translation>
    </message>
</context>
<context>
    <name>FormMiaMappa</name>
    <message>
        <source>Le ultime %1 settimane: un giorno per barra, in blu le domande giuste al primo tentativo</source>
        <translation>The last %1 weeks: one bar a day, in blue the questions right at the first try</translation>
    </message>
    <message>
        <source>&amp;Ripassa</source>
        <translation>&amp;Review</translation>
    </message>
    <message>
        <source>Che cosa mostra la mappa</source>
        <translation>What the map shows</translation>
    </message>
    <message>
        <source>&amp;Dove si trova</source>
        <translation>&amp;Where it is</translation>
    </message>
    <message>
        <source>&amp;Capoluogo</source>
        <translation>&amp;Capital</translation>
    </message>
    <message>
        <source>La mappa di %1</source>
        <translation>%1&apos;s map</translation>
    </message>
    <message>
        <source>Ne sai %1 su %2</source>
        <translation>You know %1 of %2</translation>
    </message>
    <message>
        <source>Niente da ripassare oggi</source>
        <translation>Nothing to review today</translation>
    </message>
    <message>
        <source>1 regione da ripassare, in «%1»</source>
        <translation>1 region to review, in “%1”</translation>
    </message>
    <message>
        <source>%1 regioni da ripassare, in «%2»</source>
        <translation>%1 regions to review, in “%2”</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ancora niente da ripassare: comincia con «%1»!</source>
        <translation>Nothing to review yet: start with “%1”!</translation>
    </message>
    <message>
        <source>Niente da ripassare oggi: bravo!</source>
        <translation>Nothing to review today: well done!</translation>
    </message>
</context>
<context>
    <name>FormOrvessa1</name>
    <message>
        <source>Colora la regione sulla mappa</source>
        <translation>Colours the region on the map</translation>
    </message>
</context>
<context>
    <name>FormOrvessa3</name>
    <message>
        <source>Posto %1 di %2, %3</source>
        <translation>Place %1 of %2, %3</translation>
    </message>
    <message>
        <source>Trascina al loro posto le regioni</source>
        <translation>Drag the regions to their places</translation>
    </message>
    <message>
        <source>Regione da prendere con Invio</source>
        <translation>Region to pick up with Enter</translation>
    </message>
    <message>
        <source>Metti al suo posto: %1</source>
        <translation>Put in its place: %1</translation>
    </message>
    <message>
        <source>Aiuto: il posto di %1 è il posto %2 di %3, %4.</source>
        <translation>Help: the place of %1 is place %2 of %3, %4.</translation>
    </message>
</context>
<context>
    <name>FormOrvessa5</name>
    <message>
        <source>Nome di regione: portalo sul suo capoluogo</source>
        <translation>Region name: take it to its capital</translation>
    </message>
    <message>
        <source>Capoluogo</source>
        <translation>Capital city</translation>
    </message>
    <message>
        <source>Aiuto: il capoluogo di %1 è %2.</source>
        <translation>Help: the capital of %1 is %2.</translation>
    </message>
</context>
<context>
    <name>FormPuzzle</name>
    <message>
        <source>Quante tessere</source>
        <translation>How many pieces</translation>
    </message>
    <message>
        <source>Facile</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Medio</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Come si muovono le tessere</source>
        <translation>How the pieces move</translation>
    </message>
    <message>
        <source>scambiare</source>
        <translation>swap</translation>
    </message>
    <message>
        <source>scivolare</source>
        <translation>slide</translation>
    </message>
    <message>
        <source>Il puzzle non si può giocare in questo momento.
Torniamo al menù e giochiamo ancora!</source>
        <translation>The puzzle cannot be played right now.
Let&apos;s go back to the menu and play again!</translation>
    </message>
    <message>
        <source>Bravo! Hai finito il puzzle!</source>
        <translation>Well done! You finished the puzzle!</translation>
    </message>
</context>
<context>
    <name>KnowledgeLook</name>
    <message>
        <source>Da scoprire</source>
        <translation>To discover</translation>
    </message>
    <message>
        <source>Da ripassare</source>
        <translation>To review</translation>
    </message>
    <message>
        <source>La sai</source>
        <translation>You know it</translation>
    </message>
    <message>
        <source>%1: da scoprire</source>
        <translation>%1: to discover</translation>
    </message>
    <message>
        <source>%1: da ripassare</source>
        <translation>%1: to review</translation>
    </message>
    <message>
        <source>%1: la sai</source>
        <translation>%1: you know it</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>nord-ovest</source>
        <translation>north-west</translation>
    </message>
    <message>
        <source>nord</source>
        <translation>north</translation>
    </message>
    <message>
        <source>nord-est</source>
        <translation>north-east</translation>
    </message>
    <message>
        <source>ovest</source>
        <translation>west</translation>
    </message>
    <message>
        <source>centro</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>est</source>
        <translation>east</translation>
    </message>
    <message>
        <source>sud-ovest</source>
        <translation>south-west</translation>
    </message>
    <message>
        <source>sud</source>
        <translation>south</translation>
    </message>
    <message>
        <source>sud-est</source>
        <translation>south-east</translation>
    </message>
</context>
<context>
    <name>Modulo1</name>
    <message>
        <source>Orvessa 1.0: impara le venti regioni dell&apos;Orvessa, i loro nomi e i capoluoghi.
Software libero: GNU GPL versione 3 o successiva.
Carta: dati Natural Earth (pubblico dominio), proiettati per Orvessa.
Progetto Orvessa: segnalazioni e suggerimenti sul tracker del progetto.</source>
        <translation>Orvessa 1.0: learn the twenty regions of Orvessa, their names and their capitals.
Free software: GNU GPL version 3 or later.
Map: Natural Earth data (public domain), projected for Orvessa.
Orvessa project: reports and ideas on the project&apos;s tracker.</translation>
    </message>
    <message>
        <source>Vuoi uscire dal programma?</source>
        <translation>Do you want to close the program?</translation>
    </message>
    <message>
        <source>I giocatori e le loro risposte restano solo su questo computer, nel file %1. Per cancellare tutto, a programma chiuso, si elimina la cartella %2.</source>
        <translation>Players and their answers stay on this computer only, in the file %1. To erase everything, close the program and delete the folder %2.</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Giocatori</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>I giocatori di questo computer:</source>
        <translation>The players of this computer:</translation>
    </message>
    <message>
        <source>&amp;Rinomina…</source>
        <translation>&amp;Rename…</translation>
    </message>
    <message>
        <source>&amp;Elimina…</source>
        <translation>&amp;Remove…</translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Eliminare %1? Tutto quello che Orvessa ricorda delle sue risposte andrà perso per sempre.</source>
        <translation>Remove %1? Everything Orvessa remembers of their answers will be lost for ever.</translation>
    </message>
</context>
<context>
    <name>PlayersRow</name>
    <message>
        <source>Chi gioca?</source>
        <translation>Who is playing?</translation>
    </message>
    <message>
        <source>Nuovo giocatore</source>
        <translation>New player</translation>
    </message>
    <message>
        <source>Scrivi il tuo nome, e Orvessa ricorderà le tue risposte</source>
        <translation>Write your name, and Orvessa will remember your answers</translation>
    </message>
    <message>
        <source>Giocatori</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Per i grandi: rinominare o eliminare i giocatori</source>
        <translation>For grown-ups: rename or remove players</translation>
    </message>
    <message>
        <source>Ciao,</source>
        <translation>Hello,</translation>
    </message>
    <message>
        <source>Rinominare o eliminare i giocatori è per i grandi. Continuare?</source>
        <translation>Renaming or removing players is for grown-ups. Go on?</translation>
    </message>
</context>
<context>
    <name>Round</name>
    <message>
        <source>1 regione</source>
        <translation>1 region</translation>
    </message>
    <message>
        <source>%1 regioni</source>
        <translation>%1 regions</translation>
    </message>
    <message>
        <source>Ripassiamo: %1</source>
        <translation>Let&apos;s review: %1</translation>
    </message>
    <message>
        <source>Ripasso</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>Nord</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Sud e isole</source>
        <translation>South and islands</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>WindowTitle</name>
    <message>
        <source>Orvessa</source>
        <translation>Orvessa</translation>
    </message>
    <message>
        <source>Scegli un esercizio</source>
        <translation>Choose an exercise</translation>
    </message>
    <message>
        <source>Impara i nomi delle regioni</source>
        <translation>Learn the names of the regions</translation>
    </message>
    <message>
        <source>Colora le regioni</source>
        <translation>Colour the regions</translation>
    </message>
    <message>
        <source>Ricostruisci l&apos;Orvessa</source>
        <translation>Put Orvessa back together</translation>
    </message>
    <message>
        <source>Capoluoghi di regione</source>
        <translation>Regional capitals</translation>
    </message>
    <message>
        <source>Abbina capoluoghi e regioni</source>
        <translation>Match capitals and regions</translation>
    </message>
    <message>
        <source>Puzzle della mappa</source>
        <translation>Map puzzle</translation>
    </message>
    <message>
        <source>La mia mappa</source>
        <translation>My map</translation>
    </message>
</context>
<context>
    <name>players</name>
    <message>
        <source>sole giallo</source>
        <translation>yellow sun</translation>
    </message>
    <message>
        <source>cuore rosso</source>
        <translation>red heart</translation>
    </message>
    <message>
        <source>stella arancione</source>
        <translation>orange star</translation>
    </message>
    <message>
        <source>luna blu</source>
        <translation>blue moon</translation>
    </message>
    <message>
        <source>fiore rosa</source>
        <translation>pink flower</translation>
    </message>
    <message>
        <source>pesce azzurro</source>
        <translation>light blue fish</translation>
    </message>
    <message>
        <source>albero verde</source>
        <translation>green tree</translation>
    </message>
    <message>
        <source>barca viola</source>
        <translation>purple boat</translation>
    </message>
    <message>
        <source>nuvola grigia</source>
        <translation>grey cloud</translation>
    </message>
    <message>
        <source>aquilone verde acqua</source>
        <translation>teal kite</translation>
    </message>
    <message>
        <source>casa marrone</source>
        <translation>brown house</translation>
    </message>
    <message>
        <source>foglia verde chiaro</source>
        <translation>light green leaf</translation>
    </message>
</context>
<context>
    <name>players::NameDialog</name>
    <message>
        <source>Nuovo giocatore</source>
        <translation>New player</translation>
    </message>
    <message>
        <source>Come ti chiami?</source>
        <translation>What is your name?</translation>
    </message>
    <message>
        <source>Rinomina</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Il nuovo nome di %1:</source>
        <translation>The new name of %1:</translation>
    </message>
    <message>
        <source>Da 1 a %1 lettere</source>
        <translation>1 to %1 letters</translation>
    </message>
    <message>
        <source>Scegli il tuo disegno:</source>
        <translation>Choose your picture:</translation>
    </message>
    <message>
        <source>Fatto</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>store::Store</name>
    <message>
        <source>I progressi salvati non si potevano leggere: il file è stato messo da parte così com&apos;era (%1) e si ricomincia da capo.</source>
        <translation>The saved progress could not be read: the file was set aside as it was (%1) and everything starts afresh.</translation>
    </message>
    <message>
        <source>I progressi sono stati salvati da una versione più recente di Orvessa: questa non li tocca e non salva niente.</source>
        <translation>The progress was saved by a newer version of Orvessa: this one leaves it alone and saves nothing.</translation>
    </message>
    <message>
        <source>Non si può scrivere nella cartella %1: si gioca senza salvare niente.</source>
        <translation>The folder %1 cannot be written to: playing without saving anything.</translation>
    </message>
    <message>
        <source>Il file dei progressi %1 non si può leggere: si gioca senza salvare niente.</source>
        <translation>The progress file %1 cannot be read: playing without saving anything.</translation>
    </message>
    <message>
        <source>Manca il modulo SQLite di Qt: si gioca senza salvare niente.</source>
        <translation>Qt&apos;s SQLite module is missing: playing without saving anything.</translation>
    </message>
    <message>
        <source>Il file dei progressi è occupato: riprova fra un momento.</source>
        <translation>The progress file is busy: try again in a moment.</translation>
    </message>
    <message>
        <source>Questo giocatore non c&apos;è più.</source>
        <translation>This player no longer exists.</translation>
    </message>
    <message>
        <source>Il giocatore non si è potuto salvare.</source>
        <translation>The player could not be saved.</translation>
    </message>
    <message>
        <source>Le risposte di questa visita non vengono salvate: il file dei progressi non le accetta.</source>
        <translation>The answers of this visit are not being saved: the progress file does not take them.</translation>
    </message>
    <message>
        <source>I giocatori non sono ancora pronti: riprova fra un momento.</source>
        <translation>The players are not ready yet: try again in a moment.</translation>
    </message>
</context>
<context>
    <name>store::playerName</name>
    <message>
        <source>Scrivi il nome del giocatore.</source>
        <translation>Write the player&apos;s name.</translation>
    </message>
    <message>
        <source>Il nome è troppo lungo: al massimo %1 caratteri.</source>
        <translation>The name is too long: %1 characters at most.</translation>
    </message>
    <message>
        <source>Il nome contiene caratteri che non si possono scrivere.</source>
        <translation>The name holds characters that cannot be written.</translation>
    </message>
    <message>
        <source>C&apos;è già un giocatore di nome %1.</source>
        <translation>There is already a player called %1.</translation>
    </message>
</context>
<context>
    <name>toolkit::DragDrop</name>
    <message>
        <source>Preso: %1. Con le frecce o il tasto Tab scegli dove metterlo, con Invio lo lasci, con Esc lo rimetti a posto.</source>
        <translation>Picked up: %1. Choose a place with the arrow keys or Tab, press Enter to put it down, or Escape to put it back.</translation>
    </message>
</context>
<context>
    <name>voice::Voice</name>
    <message>
        <source>Non c&apos;è la voce: sul computer manca il servizio di sintesi vocale</source>
        <translation>No voice: this computer has no speech service</translation>
    </message>
    <message>
        <source>Non c&apos;è la voce: il servizio di sintesi vocale del computer non risponde</source>
        <translation>No voice: the computer&apos;s speech service does not answer</translation>
    </message>
    <message>
        <source>Non c&apos;è la voce: sul computer manca una voce per la lingua dei nomi (it)</source>
        <translation>No voice: this computer has no voice for the names&apos; language (it)</translation>
    </message>
</context>
</TS>
