// Fills the page with the library's data from info.xml and dane.xml.
// The files may be written in ISO-8859-2, UTF-8 or Windows-1250: each is
// fetched as bytes and decoded in the encoding its XML declaration names.
// Everything taken from the files goes into the page as text only.
"use strict";

var KODOWANIA = {
  "iso-8859-2": "iso-8859-2",
  "utf-8": "utf-8",
  "windows-1250": "windows-1250"
};

// The encoding named by the declaration at the start of the bytes.
function kodowanieDeklaracji(bajty) {
  var poczatek = "";
  var n = Math.min(bajty.length, 200);
  for (var i = 0; i < n; i++) poczatek += String.fromCharCode(bajty[i]);
  var m = /^<\?xml[^>]*encoding\s*=\s*["']([A-Za-z0-9_.-]+)["']/.exec(poczatek);
  var nazwa = m ? m[1].toLowerCase() : "utf-8";
  return KODOWANIA[nazwa] || "utf-8";
}

function wczytajXml(nazwa) {
  return fetch(nazwa, { cache: "no-store" }).then(function (odpowiedz) {
    if (!odpowiedz.ok) throw new Error(nazwa + ": " + odpowiedz.status);
    return odpowiedz.arrayBuffer();
  }).then(function (bufor) {
    var bajty = new Uint8Array(bufor);
    var tekst = new TextDecoder(kodowanieDeklaracji(bajty)).decode(bajty);
    var dokument = new DOMParser().parseFromString(tekst, "application/xml");
    if (dokument.getElementsByTagName("parsererror").length > 0) throw new Error(nazwa + ": błędny plik");
    return dokument;
  });
}

// The text of the first element of that name under wezel; "" when none.
// The writer puts "?" in an empty element.
function pole(wezel, nazwa) {
  var e = wezel.getElementsByTagName(nazwa)[0];
  var t = e ? e.textContent : "";
  return t === "?" ? "" : t;
}

function ustawTekst(id, tekst) {
  document.getElementById(id).textContent = tekst;
}

function pokazInfo(dokument) {
  ustawTekst("data", pole(dokument, "data"));
  ustawTekst("il", pole(dokument, "il"));
  ustawTekst("il-dost", pole(dokument, "il_dost"));
  var tresc = document.getElementById("tresc-ogloszenia");
  tresc.textContent = "";
  pole(dokument, "oglosz").split(/\r?\n/).forEach(function (linia) {
    var akapit = document.createElement("p");
    akapit.textContent = linia;
    tresc.appendChild(akapit);
  });
}

function komorka(wiersz, tekst, klasa) {
  var td = document.createElement("td");
  td.appendChild(document.createTextNode(tekst));
  if (klasa) td.className = klasa;
  wiersz.appendChild(td);
}

function pokazDane(dokument) {
  var lista = document.getElementById("lista");
  var rekordy = dokument.getElementsByTagName("r");
  var fragment = document.createDocumentFragment();
  for (var i = 0; i < rekordy.length; i++) {
    var r = rekordy[i];
    var ok = pole(r, "ok");
    var wiersz = document.createElement("tr");
    komorka(wiersz, pole(r, "aut"));
    komorka(wiersz, pole(r, "tyt"));
    komorka(wiersz, ok, ok === "tak" ? "tak" : "nie");
    fragment.appendChild(wiersz);
  }
  lista.textContent = "";
  lista.appendChild(fragment);
}

function pokazBlad(blad) {
  var k = document.getElementById("komunikat");
  k.textContent = "Nie udało się wczytać danych biblioteki (" + blad.message + ").";
  k.hidden = false;
}

document.addEventListener("DOMContentLoaded", function () {
  Promise.all([wczytajXml("info.xml"), wczytajXml("dane.xml")]).then(function (dokumenty) {
    pokazInfo(dokumenty[0]);
    pokazDane(dokumenty[1]);
    document.body.setAttribute("data-wczytano", "tak");
  }).catch(pokazBlad);
});
