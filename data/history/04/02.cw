Argentina : Day of the Veterans and the Fallen in the Malvinas War
