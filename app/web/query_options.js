// The page's query parameters as the game's command line: ?autoplay=1&levels=2&seed=7 becomes
// --autoplay --levels 2 --seed 7. A switch is on for 1, true or no value and left out for 0 or
// false; every other name is passed on as --name value, so a wrong one is refused with the
// game's own message, as on the desktop.
var skerrowSwitches = ['autoplay', 'demo'];

function skerrowQueryArguments(search) {
  var args = [];
  new URLSearchParams(search).forEach(function (value, name) {
    if (skerrowSwitches.indexOf(name) >= 0) {
      if (['', '1', 'true'].indexOf(value.toLowerCase()) >= 0) args.push('--' + name);
      else if (['0', 'false'].indexOf(value.toLowerCase()) < 0) args.push('--' + name + '=' + value);
    } else {
      args.push('--' + name, value);
    }
  });
  return args;
}

if (typeof module === 'object' && module.exports) module.exports = { skerrowQueryArguments: skerrowQueryArguments };
